#pragma once

#include "date/TDate.h"
#include "res/Side.h"
#include "ui/SideMessages.h"

#include <string_view>

namespace quorvel {

// The keys of a focused calendar view: a day, a week, a month, the month's first and last day.
enum class CalendarKey {
    PreviousDay,
    NextDay,
    PreviousWeek,
    NextWeek,
    PreviousMonth,
    NextMonth,
    FirstDay,
    LastDay,
};

// One calendar side without widgets: the month it shows and the day selected in its day list.
// Every navigation rule of the side lives here. Each step answers what the dialog refreshes and
// the messages (caption "Error") it shows first, for refusals and corrections.
class CalendarSide {
public:
    enum class Outcome {
        Unchanged,     // nothing to refresh
        Moved,         // month or selection changed: refresh the side
        RefusedSelect, // a typed value was refused: select the field's whole text
        Beep,          // an unusable character: the exclamation sound, nothing else
    };

    struct Answer {
        Outcome outcome = Outcome::Unchanged;
        SideMessages messages; // to show, in order, before refreshing
    };

    // Starts on the month of `date` with its day selected.
    explicit CalendarSide(TDate date);

    TDate month() const { return m_month; } // the 1st of the shown month
    int year() const { return m_month.year(); }
    int monthNumber() const { return m_month.month(); }
    int daysInMonth() const { return TDate::daysInMonth(monthNumber(), year()); }
    // The shown month is September 1752, whose days before the 14th cannot be chosen.
    bool isFirstMonth() const {
        return year() == FirstSupportedYear && monthNumber() == FirstSupportedMonth;
    }
    // The first day of September 1752 that can be chosen, -1 in every other month.
    int firstSelectableDay() const { return isFirstMonth() ? FirstSelectableDay : -1; }

    bool hasSelectedDay() const { return m_selectedDay > 0; }
    int selectedDay() const { return m_selectedDay; } // 0 when none
    TDate selectedDate() const;                       // invalid when none

    // "<<" and ">>".
    Answer previousMonth();
    Answer nextMonth();
    // Today: the current month with today selected.
    void showToday(TDate today) { select(today); }
    // The month list chose `month` (1..12) of the shown year. `correctedMonth` receives the
    // month the list must show when the choice was refused (September 1752), else `month`.
    Answer chooseMonth(int month, int& correctedMonth);
    // The day list chose `day`; the first selectable day is selected instead of an earlier day
    // of September 1752.
    Answer chooseDay(int day);
    // The year field's text changed by the user.
    Answer typeYear(std::string_view text);
    // The year spin: +1 for the upper arrow, −1 for the lower.
    Answer spinYear(int delta);
    // The day-of-year field's text changed by the user. `replacementText` receives a text the
    // field must show instead (empty when it keeps the user's).
    Answer typeDayOfYear(std::string_view text, const char*& replacementText);
    // A click selected `day` of the shown month.
    void clickDay(int day) { m_selectedDay = day; }
    // Shows the month of `date` with its day selected (go to, paste, a calculation's result).
    void select(TDate date);
    void deselect() { m_selectedDay = 0; }
    // A key pressed on the focused view. Steps past either end of the range are refused with
    // the range's message, as a click on an unselectable day is; a month keeps its day where it
    // can and otherwise takes its last. Without a selected day a key selects the month's first
    // selectable day (End its last), and the month keys move the month alone.
    Answer pressKey(CalendarKey key);

private:
    static constexpr int FirstSelectableDay = EarliestDate.day();

    bool isBeforeFirstSelectable(int day) const {
        return isFirstMonth() && day >= 1 && day < FirstSelectableDay;
    }
    Answer stepDays(int days);
    Answer stepMonth(int delta);
    // Moves to the 1st of month/year and keeps the selected day where that month has it.
    void moveTo(int month, int year, SideMessages& told);
    // The day list refilled for the shown month, its remembered day selected again.
    void reselectDay(SideMessages& told);

    TDate m_month;
    int m_selectedDay = 0;
};

} // namespace quorvel
