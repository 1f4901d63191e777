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
    EasterOffset,         // `easterDays` from Easter Sunday
    WeekdayOnOrAfter,     // weekday `weekdayNumber` on or after `month`/`day`
    WeekdayOnOrBefore,    // weekday `weekdayNumber` on or before `month`/`day`
    DateSundayToMonday,   // `month`/`day`, or the Monday after when that is a Sunday: singles
    DateSundayToSaturday, // `month`/`day`, or the Saturday before when that is a Sunday: singles
    DateWeekendToMonday,  // `month`/`day`, or the Monday after a Saturday or Sunday: singles
    // `month`/`day`, or when that is a Sunday the next day no other holiday of the set holds
    // (Japan's substitute holiday): singles
    DateSundayNextFree,
    // Each day that is no holiday and no Sunday between two holidays of the set (Japan's
    // citizens' holiday): singles
    BetweenHolidays,
    EasterMonday, // the day after Easter Sunday: singles
    // `month`/`day`, or when that is a Saturday or Sunday the next working day: the Monday
    // after, or later when another holiday of the set is on that day already: singles
    DateNextWorkingDay,
};

constexpr bool storedAsSingles(PresetRule rule) {
    return rule == PresetRule::DateSundayToMonday || rule == PresetRule::DateSundayToSaturday ||
           rule == PresetRule::DateWeekendToMonday || rule == PresetRule::EasterMonday ||
           rule == PresetRule::DateNextWorkingDay || rule == PresetRule::DateSundayNextFree ||
           rule == PresetRule::BetweenHolidays;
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
    int weekdayNumber = 0;                   // WeekdayOnOr*: 1 = Monday .. 7 = Sunday
    int easterDays = 0;                      // EasterOffset: [-80, 250]
    // The table's rules: a Saturday or Sunday date moves to the next weekday no other holiday
    // holds.
    Substitute substitute = Substitute::No;
    int line = 0; // where the set's file gives it

    // The date the definition is based on in `year`: the day the rule names, before any move
    // off a weekend (for the weekday rules the day they count from). The invalid date when
    // that day does not exist in `year`.
    TDate baseDate(int year) const;
    // The date marked for `year`; for the table's rules the load computes the same. For
    // DateNextWorkingDay and a substitute this is the Monday after a weekend day, before the
    // set's other holidays are looked at (the load, and presetRows, move it on past them).
    TDate markedDate(int year) const;
};

// A ready-made set of holidays, such as a country's public holidays.
struct HolidayPreset {
    std::string name;        // as asked for: "us-federal"
    std::string title;       // "Federal holidays of the United States"
    std::string country;     // "Germany"; the title when the file names none
    std::string subdivision; // "Bavaria"; empty for the whole country

    // The years some holiday of the set covers.
    YearRange years() const;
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
