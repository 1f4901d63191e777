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

// The contexts that open a dialog's topic from its Help button.
enum HelpTopicId : int {
    HelpCountTopic = 256,
    HelpMarkHolidayTopic = 258,
    HelpConflictsTopic = 259,
    HelpOtherOptionsTopic = 279,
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

// A dialog's control ids and the pop-up context each one shows; a control missing from the
// table shows context 0.
struct ControlHelp {
    int controlId;
    int context;
};
std::span<const ControlHelp> countDialogHelp();
std::span<const ControlHelp> otherOptionsHelp();
std::span<const ControlHelp> markHolidayHelp();

} // namespace quorvel
