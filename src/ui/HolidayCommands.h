#pragma once

#include "date/TDate.h"
#include "dialogs/ChangeQuestionBoxes.h"
#include "holidays/rules/HolidayEntry.h"

#include <optional>

namespace quorvel {

class CountingSemaphore;
class HolidayCalendar;
class HolidayStore;

// What the marking commands need of the main dialog.
class HolidayCommandHost {
public:
    virtual ~HolidayCommandHost() = default;

    // Runs the Mark Holiday dialog for `date` modally; nothing when the user cancels.
    virtual std::optional<HolidayEntry> askHolidayEntry(TDate date) = 0;
    // The wait cursor, shown from the table change until the marked dates are up to date.
    virtual void setWaitCursor(bool on) = 0;
    // Around the full reload of a recurring change: the busy state, inputs disabled and
    // "Reloading holidays. . ." blinking; endReload shows today's text again.
    virtual void beginReload() = 0;
    virtual void endReload() = 0;
    // After every completed change, in this order: both views re-flagged from the marked dates
    // and repainted (the command's side first), UpdateCounts, LastAction kind Selected Dates.
    virtual void holidaysChanged() = 0;
    // The user answered Yes to viewing the conflicts of the reload.
    virtual void showConflicts() = 0;
};

// After a load that dropped occurrences: asks "Holidays conflict; would you like to view
// conflicts?" and answers whether the user said Yes. False without asking when none dropped.
bool offerToViewConflicts(const HolidayCalendar& calendar);

// Mark as Holiday and Unmark as Holiday on a side's selected date. Both are refused while
// another instance runs, so that one instance alone changes the table. The caller passes the
// right-view caution first where it applies.
class HolidayCommands {
public:
    HolidayCommands(HolidayCommandHost& host, HolidayStore& store, HolidayCalendar& calendar,
                    CountingSemaphore* semaphore);

    // Each answers whether the table changed. A date out of range or already marked cannot be
    // marked, nor an unmarked one unmarked: the menus offer neither, so nothing is shown.
    bool MarkHoliday(TDate date);
    bool UnmarkHoliday(TDate date);

private:
    class Progress;
    bool soleInstance() const;
    void changed();

    HolidayCommandHost& m_host;
    HolidayStore& m_store;
    ChangeQuestionBoxes m_questions;
    HolidayCalendar& m_calendar;
    CountingSemaphore* m_semaphore;
};

} // namespace quorvel
