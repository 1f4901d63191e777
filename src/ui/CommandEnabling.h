#pragma once

#include "settings/ZoomSettings.h"

namespace quorvel {

// What the menu rules look at, taken afresh each time a menu opens.
struct EnablingState {
    bool leftSelected = false;
    bool rightSelected = false;
    bool leftIsHoliday = false; // the left side's selected date is a marked holiday
    bool rightIsHoliday = false;
    bool clipboardHasDate = false; // the clipboard text is a recognisable date in range
    bool startWithToggles = false; // "Toggle 'Start With' After Calculation" is on
    bool sysTray = false;          // "Place in Systray" is on
    bool busy = false;             // a calculation or a holiday load is running
    Zoom zoom = Zoom::Percent100;  // the level the window is drawn at
};

struct CommandState {
    bool enabled = true;
    bool checked = false;
};

// The enabling and check rule of a menu command (or of a submenu, by the id before its first
// item); every command without a rule is always enabled.
CommandState commandState(int id, const EnablingState& state);

} // namespace quorvel
