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
    if (isFirstMonth() && m_selectedDay >= 1 && m_selectedDay <= 13) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        m_selectedDay = 14;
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
        correctedMonth = 9;
    }
    // Told here, and again when the day moves to the 14th.
    if (year() == FirstSupportedYear && correctedMonth == FirstSupportedMonth &&
        m_selectedDay >= 1 && m_selectedDay <= 13)
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
    moveTo(correctedMonth, year(), told);
    return {Outcome::Moved, told};
}

Answer CalendarSide::chooseDay(int day) {
    SideMessages told;
    if (isFirstMonth() && day >= 1 && day <= 13) {
        told.add(IdsEarliestGregorian, SideIcon::Exclamation);
        day = 14;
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
        month = 9;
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

} // namespace quorvel
