#pragma once

#include "date/TDate.h"

#include <string>
#include <string_view>

namespace quorvel {

// The kinds of holiday, numbered by their stored RECURTYPE codes. Rows written elsewhere may
// hold any other number, which marks the base month and day unchanged.
enum class RecurType : int {
    Single = 0,
    SameDate = 1,
    SameWeekDay = 2,
    GoodFriday = 3,
    Easter = 4,
    VictoriaDay = 5,
    EasterOffset = 6,      // the base date's distance from its year's Easter Sunday
    WeekdayOnOrAfter = 7,  // the first given weekday on or after the base month and day
    WeekdayOnOrBefore = 8, // the last given weekday on or before the base month and day
};

// RECURPARM of a SameDate definition.
enum class WeekendShift : int {
    None = 0,
    SatToFriSunToMon = 1,     // Saturday -> Friday before, Sunday -> Monday after
    FriToThuWeekendToFri = 2, // Friday -> Thursday, Saturday or Sunday -> Friday before
};

// RECURPARM of a SameWeekDay definition.
enum class LastWeek : int { ByBaseDate = 0, Always = 1 };

// Whether a recurring holiday that falls on a Saturday or Sunday is marked on the next
// weekday that no other holiday holds (the substitute day of bank holidays).
enum class Substitute : int { No = 0, NextFreeWeekday = 1 };

// A stored rule code (RECURTYPE or RECURPARM) as a decimal number: leading digits after
// optional blanks and sign, as a C reader takes them; no digits reads as 0. Saturates instead
// of overflowing.
int parseRuleCode(std::string_view text);
// The text stored for a code: empty for 0 (a single holiday, no option), else its digits.
std::string ruleCodeText(int code);
constexpr int ruleCode(RecurType kind) {
    return static_cast<int>(kind);
}
constexpr RecurType recurTypeOf(int code) {
    return static_cast<RecurType>(code);
}

// The week of the month a day of month lies in: 1..5 for days 1..31.
constexpr int weekOfMonth(int dayOfMonth) {
    return (dayOfMonth + 6) / 7;
}

// The day a holiday on `candidate` is observed on. May cross into the neighbouring month or
// year (1 January 2022, a Saturday, becomes 31 December 2021).
constexpr TDate observedDay(TDate candidate, WeekendShift shift) {
    const Weekday weekday = candidate.weekday();
    switch (shift) {
    case WeekendShift::SatToFriSunToMon:
        if (weekday == Weekday::Saturday)
            return candidate - 1;
        if (weekday == Weekday::Sunday)
            return candidate + 1;
        return candidate;
    case WeekendShift::FriToThuWeekendToFri:
        if (weekday == Weekday::Friday || weekday == Weekday::Saturday)
            return candidate - 1;
        if (weekday == Weekday::Sunday)
            return candidate - 2;
        return candidate;
    case WeekendShift::None:
        break;
    }
    return candidate;
}

// The weekday `weekdayColumn` (0 = Sunday .. 6 = Saturday) of week `week` (1..5) of the month;
// week 5 or LastWeek::Always takes the last such weekday. Invalid when year/month is no month.
TDate sameWeekAndDay(int year, int month, int week, int weekdayColumn, LastWeek lastWeek);

} // namespace quorvel
