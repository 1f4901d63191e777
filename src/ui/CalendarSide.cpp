#include "ui/CalendarSide.h"

#include "date/DecimalDigits.h"
#include "res/MessageIds.h"

#include <algorithm>

namespace quorvel {
namespace {

using Outcome = CalendarSide::Outcome;
using Answer = CalendarSide::Answer;

bool beforeFirstMonth(int month, int year) {
    return year < FirstSupportedYear || (year == FirstSupportedYear && month < FirstSupportedMonth);
}

// The value of a text of digits (the fields admit nothing else); -1 when another character is in
// it.
int digitsValue(std::string_view text) {
    return isAllDigits(text) ? leadingNumber(text, text.size()) : -1;
}

} // namespace

CalendarSide::CalendarSide(TDate date) {
    select(date);
}

TDate CalendarSide::selectedDate() const {
    return hasSelectedDay() ? TDate(m_selectedDay, monthNumber(), year()) : TDate();
}

void CalendarSide::select(TDate date) {
    m_month = TDate(1, date.month(), date.year());
    m_selectedDay = date.day();
}

void CalendarSide::moveTo(int month, int year, SideMessages& told) {
    m_month = TDate(1, month, year);
    reselectDay(told);
}

void CalendarSide::reselectDay(SideMessages& told) {
    if (m_selectedDay > daysInMonth())
        m_selectedDay = 0; // the list has no such item: nothing is selected
    if (isBeforeFirstSelectable(m_selectedDay)) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        m_selectedDay = FirstSelectableDay;
    }
}

Answer CalendarSide::previousMonth() {
    SideMessages told;
    const int month = monthNumber() == 1 ? 12 : monthNumber() - 1;
    const int year = monthNumber() == 1 ? this->year() - 1 : this->year();
    if (beforeFirstMonth(month, year)) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        return {Outcome::Unchanged, told};
    }
    moveTo(month, year, told);
    return {Outcome::Moved, told};
}

Answer CalendarSide::nextMonth() {
    SideMessages told;
    const int month = monthNumber() == 12 ? 1 : monthNumber() + 1;
    const int year = monthNumber() == 12 ? this->year() + 1 : this->year();
    if (year > LastSupportedYear) {
        told.add(IdsMaximumDate, SideIcon::Exclamation);
        return {Outcome::Unchanged, told};
    }
    moveTo(month, year, told);
    return {Outcome::Moved, told};
}

Answer CalendarSide::chooseMonth(int month, int& correctedMonth) {
    SideMessages told;
    correctedMonth = month;
    if (year() == FirstSupportedYear && correctedMonth < FirstSupportedMonth) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        correctedMonth = FirstSupportedMonth;
    }
    // Told here, and again when the day moves to the 14th.
    if (year() == FirstSupportedYear && correctedMonth == FirstSupportedMonth &&
        m_selectedDay >= 1 && m_selectedDay < FirstSelectableDay)
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
    moveTo(correctedMonth, year(), told);
    return {Outcome::Moved, told};
}

Answer CalendarSide::chooseDay(int day) {
    SideMessages told;
    if (isBeforeFirstSelectable(day)) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        day = FirstSelectableDay;
    }
    m_selectedDay = std::clamp(day, 1, daysInMonth());
    return {Outcome::Moved, told};
}

Answer CalendarSide::typeYear(std::string_view text) {
    SideMessages told;
    if (text.size() != 4)
        return {Outcome::Unchanged, told}; // still typing
    const int year = digitsValue(text);
    if (year < 0)
        return {Outcome::Unchanged, told};
    if (year < FirstSupportedYear) {
        told.add(IdsYearTooEarly, SideIcon::Stop);
        return {Outcome::RefusedSelect, told};
    }
    if (year == FirstSupportedYear && monthNumber() < FirstSupportedMonth) {
        told.add(IdsYearMonthTooEarly, SideIcon::Stop);
        return {Outcome::RefusedSelect, told};
    }
    if (year > LastSupportedYear) {
        told.add(IdsMaximumDate, SideIcon::Stop);
        return {Outcome::RefusedSelect, told};
    }
    moveTo(monthNumber(), year, told);
    return {Outcome::Moved, told};
}

Answer CalendarSide::spinYear(int delta) {
    SideMessages told;
    int year = this->year() + delta;
    int month = monthNumber();
    if (beforeFirstMonth(month, year)) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        year = FirstSupportedYear;
        month = FirstSupportedMonth;
    } else if (year > LastSupportedYear) {
        told.add(IdsMaximumDate, SideIcon::Exclamation);
        year = LastSupportedYear;
        month = 12;
    }
    moveTo(month, year, told);
    return {Outcome::Moved, told};
}

Answer CalendarSide::typeDayOfYear(std::string_view text, const char*& replacementText) {
    SideMessages told;
    replacementText = nullptr;
    if (text.empty()) {
        deselect();
        return {Outcome::Moved, told};
    }
    const int n = digitsValue(text);
    if (n < 0)
        return {Outcome::Beep, told};
    if (n == 0) {
        deselect();
        if (text.size() < 3)
            return {Outcome::Moved, told}; // the user may still be typing "001"
    }
    const bool leap = TDate::isLeapYear(year());
    if (n < 1 || n > (leap ? 366 : 365)) {
        told.add(leap ? IdsDayOfYearLeap : IdsDayOfYearCommon, SideIcon::Stop);
        return {Outcome::RefusedSelect, told}; // after "000" the selection is gone as well
    }
    TDate date = TDate::fromDayOfYear(n, year());
    if (date < EarliestDate) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        replacementText = "258";
        date = EarliestDate;
    }
    select(date);
    return {Outcome::Moved, told};
}

Answer CalendarSide::pressKey(CalendarKey key) {
    if (!hasSelectedDay()) {
        switch (key) {
        case CalendarKey::PreviousMonth:
            return previousMonth();
        case CalendarKey::NextMonth:
            return nextMonth();
        case CalendarKey::LastDay:
            m_selectedDay = daysInMonth();
            return {Outcome::Moved, {}};
        default:
            m_selectedDay = isFirstMonth() ? FirstSelectableDay : 1;
            return {Outcome::Moved, {}};
        }
    }
    switch (key) {
    case CalendarKey::PreviousDay:
        return stepDays(-1);
    case CalendarKey::NextDay:
        return stepDays(1);
    case CalendarKey::PreviousWeek:
        return stepDays(-7);
    case CalendarKey::NextWeek:
        return stepDays(7);
    case CalendarKey::PreviousMonth:
        return stepMonth(-1);
    case CalendarKey::NextMonth:
        return stepMonth(1);
    case CalendarKey::FirstDay:
    case CalendarKey::LastDay: {
        const int day = key == CalendarKey::LastDay ? daysInMonth()
                        : isFirstMonth()            ? FirstSelectableDay
                                                    : 1;
        if (day == m_selectedDay)
            return {Outcome::Unchanged, {}};
        m_selectedDay = day;
        return {Outcome::Moved, {}};
    }
    }
    return {Outcome::Unchanged, {}};
}

Answer CalendarSide::stepDays(int days) {
    SideMessages told;
    const TDate target = selectedDate() + days;
    if (target < EarliestDate) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        return {Outcome::Unchanged, told};
    }
    if (target > LatestDate) {
        told.add(IdsMaximumDate, SideIcon::Exclamation);
        return {Outcome::Unchanged, told};
    }
    select(target);
    return {Outcome::Moved, told};
}

Answer CalendarSide::stepMonth(int delta) {
    const int day = m_selectedDay;
    Answer answer = delta < 0 ? previousMonth() : nextMonth();
    if (answer.outcome == Outcome::Moved && !hasSelectedDay())
        m_selectedDay = std::min(day, daysInMonth()); // a shorter month: its last day
    return answer;
}

} // namespace quorvel
