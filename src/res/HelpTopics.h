#pragma once

#include <span>

namespace quorvel {

// The help file's topics by context number: where each number's text sits in the HTML help
// (src/res/help/QUORVL25.html) and the short text its control pop-up shows.

struct HelpTopic {
    int context;
    const char* anchor; // the id of the topic's element in the help file
    const char* popup;  // plain text for the control pop-up
};

// Pop-up contexts with a meaning of their own: 0 is a control without a topic, -1 (all bits set)
// a control that shows nothing at all.
inline constexpr int HelpNoTopic = 0;
inline constexpr int HelpNoPopup = -1;

// Where the help file's table of contents starts.
inline constexpr const char* HelpContentsAnchor = "contents";

// Every topic, in ascending context order.
std::span<const HelpTopic> helpTopics();
// The topic of `context`, or nullptr when the help file has none for it.
const HelpTopic* helpTopic(int context);

} // namespace quorvel
