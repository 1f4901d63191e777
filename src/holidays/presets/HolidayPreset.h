#pragma once

#include "date/TDate.h"
#include "holidays/rules/RecurrenceRules.h"
#include "holidays/rules/YearRange.h"

#include <string>
#include <vector>

namespace quorvel {

// How a ready-made holiday falls each year. The first kinds are rules of the holiday table and
// become one recurring definition; the others have no such rule and become one single holiday
// for each year.
enum class PresetRule {
    Date,    // `month`/`day`, moved off a weekend by `shift`
    Weekday, // weekday `weekdayColumn` of week `week` of `month`; week 5 the last
    GoodFriday,
    Easter,
    VictoriaDay,
    DateSundayToMonday, // `month`/`day`, or the Monday after when that is a Sunday: singles
    EasterMonday,       // the day after Easter Sunday: singles
    // `month`/`day`, or when that is a Saturday or Sunday the next working day: the Monday
    // after, or later when another holiday of the set is on that day already: singles
    DateNextWorkingDay,
};

constexpr bool storedAsSingles(PresetRule rule) {
    return rule == PresetRule::DateSundayToMonday || rule == PresetRule::EasterMonday ||
           rule == PresetRule::DateNextWorkingDay;
}

// One holiday of a set over the years one rule describes it.
struct PresetEntry {
    std::string description; // 1..40 bytes
    YearRange years;         // inside 1752..3999; Victoria Day from 1953
    PresetRule rule = PresetRule::Date;
    int month = 0; // Date, Weekday, DateSundayToMonday: [1, 12]
    int day = 0;   // Date, DateSundayToMonday: a day that month has in some year
    WeekendShift shift = WeekendShift::None; // Date
    int week = 0;                            // Weekday: [1, 4], or 5 for the last
    int weekdayColumn = 0;                   // Weekday: 0 = Sunday .. 6 = Saturday
    int line = 0;                            // where the set's file gives it

    // The date the definition is based on in `year`: the day the rule names, before any move
    // off a weekend. The invalid date when that day does not exist in `year`.
    TDate baseDate(int year) const;
    // The date marked for `year`; for the table's rules the load computes the same. For
    // DateNextWorkingDay this is the Monday after a weekend day, before the set's other
    // holidays are looked at (presetRows moves it on past them).
    TDate markedDate(int year) const;
};

// A ready-made set of holidays, such as a country's public holidays.
struct HolidayPreset {
    std::string name;  // as asked for: "us-federal"
    std::string title; // "Federal holidays of the United States"
    std::vector<PresetEntry> entries;

    // Each holiday once, by description in order of first appearance, with the years from the
    // first of its entries to the last.
    struct Holiday {
        std::string description;
        YearRange years;
    };
    std::vector<Holiday> holidays() const;
};

} // namespace quorvel
