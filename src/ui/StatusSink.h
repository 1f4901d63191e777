#pragma once

#include "date/WorkingDayRoll.h"

#include <optional>
#include <string>

namespace quorvel {

struct CountCriteria;

// The busy texts by StatusMode; a load during start-up is "Loading", a later one "Reloading".
const char* busyStatusText(int mode, bool startingUp);

// What the main dialog needs of the frame's status bar.
class StatusSink {
public:
    virtual ~StatusSink() = default;
    virtual void SetStatusText(const std::string& text) = 0;
    // One blink step of the busy text: a blank when `show` is false, else the text of `mode`
    // (1 working, 2 loading holidays, anything else initialising).
    virtual void BlinkStatusText(bool show, int mode, bool startingUp) = 0;
    // The criteria's indicators; the Calc indicator shows the roll instead of the skip rule
    // when there is one.
    virtual void ShowCountCriteria(const CountCriteria& criteria,
                                   std::optional<RollConvention> roll) = 0;
};

} // namespace quorvel
