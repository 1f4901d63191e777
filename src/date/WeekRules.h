#pragma once

#include "date/DateConventions.h"
#include "date/TDate.h"

namespace quorvel {

// An ISO 8601 week: its year (which may differ from the date's near New Year) and number.
struct IsoWeek {
    int year; // the year that holds the week's Thursday
    int week; // [1, 53]
};

// Weeks run Monday to Sunday and belong to the year of their Thursday, so week 1 is the week
// holding 4 January.
constexpr IsoWeek isoWeek(TDate date) {
    const TDate thursday = date + (4 - isoNumber(date.weekday()));
    return {thursday.year(), (thursday.dayOfYear() - 1) / 7 + 1};
}

// The number the Week# field shows for `date` under `numbering`: [1, 54] for Us, [1, 53] for Iso.
constexpr int weekNumber(TDate date, WeekNumbering numbering) {
    return numbering == WeekNumbering::Iso ? isoWeek(date).week : date.weekNumber();
}

// The column, 0..6, of a weekday in a calendar row that begins on `start`.
constexpr int weekdayColumnOf(Weekday day, WeekStart start) {
    return start == WeekStart::Monday ? isoNumber(day) - 1 : sundayFirstIndex(day);
}

// The weekday of column 0..6 in a row that begins on `start`.
constexpr Weekday weekdayInColumn(int column, WeekStart start) {
    return start == WeekStart::Monday ? static_cast<Weekday>(column + 1)
                                      : weekdayFromSundayFirst(column);
}

// The column of `date` in a calendar whose rows begin on `start`.
constexpr int weekColumn(TDate date, WeekStart start) {
    return weekdayColumnOf(date.weekday(), start);
}

} // namespace quorvel
