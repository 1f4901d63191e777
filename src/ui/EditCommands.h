#pragma once

#include "date/TDate.h"
#include "res/Side.h"

#include <functional>

class QWidget;

namespace quorvel {

class CalendarSide;
class CautionPrompts;
class HolidayActions;
class HoverHint;
class Settings;

// The edit commands of the calendar sides: mark and unmark the selected day, copy it (plainly or
// in a chosen format), paste a date and go to one, each after the caution a command on the
// right view asks while that view is out of sight.
class EditCommands {
public:
    // What the commands need of the dialog around them.
    struct Window {
        QWidget* window = nullptr; // owns the dialogs these open
        HoverHint* hover = nullptr;
        CautionPrompts* cautions = nullptr;
        HolidayActions* holidays = nullptr;
        int* copyFormat = nullptr; // the Copy format, changed by Copy Date Special
        std::function<const CalendarSide&(Side)> side;
        std::function<void(Side, TDate)> showDate;
        // The right view lies entirely inside the window's client area.
        std::function<bool()> rightViewVisible;
    };

    explicit EditCommands(Window window) : m_window(std::move(window)) {}

    void setSettingsStore(Settings* reg) { m_userSettings = reg; }
    // Carries out side command `id`; false when it is none.
    bool run(int id);

private:
    void copyDateSpecial(Side which);

    Window m_window;
    Settings* m_userSettings = nullptr;
};

} // namespace quorvel
