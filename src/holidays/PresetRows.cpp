#include "holidays/PresetRows.h"

#include "holidays/HolidayEntry.h"

namespace quorvel {
namespace {

RecurType recurTypeFor(PresetRule rule) {
    switch (rule) {
    case PresetRule::Date:
        return RecurType::SameDate;
    case PresetRule::Weekday:
        return RecurType::SameWeekDay;
    case PresetRule::GoodFriday:
        return RecurType::GoodFriday;
    case PresetRule::Easter:
        return RecurType::Easter;
    case PresetRule::VictoriaDay:
        return RecurType::VictoriaDay;
    case PresetRule::DateSundayToMonday:
    case PresetRule::EasterMonday:
        break;
    }
    return RecurType::Single;
}

// The Mark Holiday dialog's record for the recurring definition of `entry` from `base` on,
// as a person would fill it in on that date.
HolidayEntry recurringEntry(const PresetEntry& entry, TDate base, int thruYear) {
    HolidayEntry marked;
    prepareHolidayEntry(marked, base);
    marked.description = entry.description;
    marked.recurring = true;
    marked.fromYear = std::to_string(base.year());
    marked.thruYear = std::to_string(thruYear);
    marked.rule = recurTypeFor(entry.rule);
    marked.satSunShift = entry.shift == WeekendShift::SatToFriSunToMon;
    marked.friWeekendShift = entry.shift == WeekendShift::FriToThuWeekendToFri;
    if (entry.rule == PresetRule::Weekday && entry.week == 5)
        marked.lastWeek = true; // the base date is the last such weekday: the box may be set
    return marked;
}

// The first base date of `entry` in `years` that can be marked; invalid when there is none.
TDate firstBaseDate(const PresetEntry& entry, YearRange years) {
    for (int year = years.first; year <= years.last; ++year) {
        const TDate base = entry.baseDate(year);
        if (base.isValid() && isInRange(base))
            return base;
    }
    return {};
}

} // namespace

PresetRows presetRows(const HolidayPreset& preset, YearRange years) {
    PresetRows result;
    for (const PresetEntry& entry : preset.entries) {
        const YearRange span = entry.years.within(years);
        if (storedAsSingles(entry.rule)) {
            HolidayEntry single;
            single.description = entry.description;
            for (int year = span.first; year <= span.last; ++year) {
                const TDate date = entry.markedDate(year);
                if (date.isValid() && isInRange(date))
                    result.rows.push_back(
                        holidayRowFor(single, date.year(), date.month(), date.day()));
            }
            continue;
        }
        const TDate base = firstBaseDate(entry, span);
        if (!base.isValid())
            continue;
        const HolidayEntry marked = recurringEntry(entry, base, span.last);
        if (const EntryCheck check = checkHolidayEntry(marked, base); !check.accepted()) {
            result.rows.clear();
            result.problem = "line " + std::to_string(entry.line) + ": " + check.message;
            return result;
        }
        result.rows.push_back(holidayRowFor(marked, base.year(), base.month(), base.day()));
    }
    return result;
}

} // namespace quorvel
