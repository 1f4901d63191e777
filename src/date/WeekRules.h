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
    const TDate thursday = date + (4 - date.weekdayNumber());
    return {thursday.year(), (thursday.dayOfYear() - 1) / 7 + 1};
}

// The number the Week# field shows for `date` under `numbering`: [1, 54] for Us, [1, 53] for Iso.
constexpr int weekNumber(TDate date, WeekNumbering numbering) {
    return numbering == WeekNumbering::Iso ? isoWeek(date).week : date.weekNumber();
}

// The column, 0..6, of a weekday (1 = Monday .. 7 = Sunday) in a calendar row that begins on
// `start`.
constexpr int weekdayColumnOf(int weekdayNumber, WeekStart start) {
    return start == WeekStart::Monday ? weekdayNumber - 1 : weekdayNumber % 7;
}

// The weekday number (1 = Monday .. 7 = Sunday) of column 0..6 in a row that begins on `start`.
constexpr int weekdayInColumn(int column, WeekStart start) {
    return start == WeekStart::Monday ? column + 1 : (column + 6) % 7 + 1;
}

// The column of `date` in a calendar whose rows begin on `start`.
constexpr int weekColumn(TDate date, WeekStart start) {
    return weekdayColumnOf(date.weekdayNumber(), start);
}

} // namespace quorvel
