#include "ui/CalendarSide.h"

#include "platform/MessageBox.h"
#include "res/StringTable.h"

#include <algorithm>

namespace quorvel {
namespace {

void tell(int id, unsigned icon) {
    messageBoxById(id, IdsErrorCaption, icon);
}

bool beforeFirstMonth(int month, int year) {
    return year < 1752 || (year == 1752 && month < 9);
}

// The value of a text of digits (the fields admit nothing else); -1 when another character is in
// it.
int digitsValue(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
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

void CalendarSide::moveTo(int month, int year) {
    m_month = TDate(1, month, year);
    reselectDay();
}

void CalendarSide::reselectDay() {
    if (m_selectedDay > daysInMonth())
        m_selectedDay = 0; // the list has no such item: nothing is selected
    if (isFirstMonth() && m_selectedDay >= 1 && m_selectedDay <= 13) {
        tell(IdsEarliestGregorian, MbIconExclamation);
        m_selectedDay = 14;
    }
}

CalendarSide::Outcome CalendarSide::previousMonth() {
    const int month = monthNumber() == 1 ? 12 : monthNumber() - 1;
    const int year = monthNumber() == 1 ? this->year() - 1 : this->year();
    if (beforeFirstMonth(month, year)) {
        tell(IdsEarliestGregorian, MbIconExclamation);
        return Outcome::Unchanged;
    }
    moveTo(month, year);
    return Outcome::Moved;
}

CalendarSide::Outcome CalendarSide::nextMonth() {
    const int month = monthNumber() == 12 ? 1 : monthNumber() + 1;
    const int year = monthNumber() == 12 ? this->year() + 1 : this->year();
    if (year >= 4000) {
        tell(IdsMaximumDate, MbIconExclamation);
        return Outcome::Unchanged;
    }
    moveTo(month, year);
    return Outcome::Moved;
}

CalendarSide::Outcome CalendarSide::chooseMonth(int month, int& correctedMonth) {
    correctedMonth = month;
    if (year() == 1752 && correctedMonth < 9) {
        tell(IdsEarliestGregorian, MbIconExclamation);
        correctedMonth = 9;
    }
    if (year() == 1752 && correctedMonth == 9 && m_selectedDay >= 1 && m_selectedDay <= 13)
        tell(IdsEarliestGregorian, MbIconExclamation); // told again when the day moves to the 14th
    moveTo(correctedMonth, year());
    return Outcome::Moved;
}

int CalendarSide::chooseDay(int day) {
    if (isFirstMonth() && day >= 1 && day <= 13) {
        tell(IdsEarliestGregorian, MbIconExclamation);
        day = 14;
    }
    m_selectedDay = std::clamp(day, 1, daysInMonth());
    return m_selectedDay;
}

CalendarSide::Outcome CalendarSide::typeYear(std::string_view text) {
    if (text.size() != 4)
        return Outcome::Unchanged; // still typing
    const int year = digitsValue(text);
    if (year < 0)
        return Outcome::Unchanged;
    if (year < 1752) {
        tell(IdsYearTooEarly, MbIconStop);
        return Outcome::RefusedSelect;
    }
    if (year == 1752 && monthNumber() < 9) {
        tell(IdsYearMonthTooEarly, MbIconStop);
        return Outcome::RefusedSelect;
    }
    if (year >= 4000) {
        tell(IdsMaximumDate, MbIconStop);
        return Outcome::RefusedSelect;
    }
    moveTo(monthNumber(), year);
    return Outcome::Moved;
}

CalendarSide::Outcome CalendarSide::spinYear(int delta) {
    int year = this->year() + delta;
    int month = monthNumber();
    if (beforeFirstMonth(month, year)) {
        tell(IdsEarliestGregorian, MbIconExclamation);
        year = 1752;
        month = 9;
    } else if (year >= 4000) {
        tell(IdsMaximumDate, MbIconExclamation);
        year = 3999;
        month = 12;
    }
    moveTo(month, year);
    return Outcome::Moved;
}

CalendarSide::Outcome CalendarSide::typeDayOfYear(std::string_view text,
                                                  const char*& replacementText) {
    replacementText = nullptr;
    if (text.empty()) {
        deselect();
        return Outcome::Moved;
    }
    const int n = digitsValue(text);
    if (n < 0)
        return Outcome::Beep;
    if (n == 0) {
        deselect();
        if (text.size() < 3)
            return Outcome::Moved; // the user may still be typing "001"
    }
    const bool leap = TDate::isLeapYear(year());
    if (n < 1 || n > (leap ? 366 : 365)) {
        tell(leap ? IdsDayOfYearLeap : IdsDayOfYearCommon, MbIconStop);
        return Outcome::RefusedSelect; // after "000" the selection is gone as well
    }
    TDate date = TDate::fromDayOfYear(n, year());
    if (date < EarliestDate) {
        tell(IdsEarliestGregorian, MbIconExclamation);
        replacementText = "258";
        date = EarliestDate;
    }
    select(date);
    return Outcome::Moved;
}

} // namespace quorvel
