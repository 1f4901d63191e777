#include "holidays/presets/PresetRows.h"

#include "holidays/rules/HolidayEntry.h"

#include <algorithm>
#include <map>
#include <vector>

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
    case PresetRule::EasterOffset:
        return RecurType::EasterOffset;
    case PresetRule::WeekdayOnOrAfter:
        return RecurType::WeekdayOnOrAfter;
    case PresetRule::WeekdayOnOrBefore:
        return RecurType::WeekdayOnOrBefore;
    case PresetRule::DateSundayToMonday:
    case PresetRule::DateSundayToSaturday:
    case PresetRule::DateWeekendToMonday:
    case PresetRule::DateSundayNextFree:
    case PresetRule::BetweenHolidays:
    case PresetRule::EasterMonday:
    case PresetRule::DateNextWorkingDay:
        break;
    }
    return RecurType::Single;
}

// The Mark Holiday dialog's record for the recurring definition of `entry` from `base` on,
// as a person would fill it in on that date.
HolidayEntry recurringEntry(const PresetEntry& entry, TDate base, YearRange years) {
    HolidayEntry marked;
    prepareHolidayEntry(marked, base);
    marked.description = entry.description;
    marked.recurring = true;
    marked.fromYear = std::to_string(years.first);
    marked.thruYear = std::to_string(years.last);
    marked.rule = recurTypeFor(entry.rule);
    marked.satSunShift = entry.shift == WeekendShift::SatToFriSunToMon;
    marked.friWeekendShift = entry.shift == WeekendShift::FriToThuWeekendToFri;
    marked.substitute = entry.substitute == Substitute::NextFreeWeekday;
    if (entry.weekdayNumber != 0)
        marked.weekdayNumber = entry.weekdayNumber;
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

// The base date for `entry` over `years`, from `first` (its first base date) on: the first
// that no other holiday of the set marks that year and no definition before it is based on,
// since the table holds one definition a base date and marking starts from a free day
// (Ascension Day 2008 fell on Labour Day). `first` itself when every year is taken.
TDate freeBaseDate(const HolidayPreset& preset, std::size_t index, TDate first, YearRange years,
                   const std::vector<TDate>& bases) {
    const PresetEntry& entry = preset.entries[index];
    for (int year = first.year(); year <= years.last; ++year) {
        const TDate base = entry.baseDate(year);
        if (!base.isValid() || !isInRange(base) ||
            std::find(bases.begin(), bases.end(), base) != bases.end())
            continue;
        bool taken = false;
        for (std::size_t other = 0; other < preset.entries.size() && !taken; ++other)
            taken = other != index && preset.entries[other].years.contains(year) &&
                    preset.entries[other].markedDate(year) == base;
        if (!taken)
            return base;
    }
    return first;
}

// The years whose marked date falls inside `years` (the calendar years asked): a holiday
// observed on 31 December for the next year's New Year's Day belongs to the year it is in.
// The marked dates move with the year, so the years found are a run; empty when none.
YearRange observedYears(const PresetEntry& entry, YearRange years) {
    YearRange found;
    const YearRange candidates = entry.years.within({years.first - 1, years.last + 1});
    for (int year = candidates.first; year <= candidates.last; ++year) {
        const TDate date = entry.markedDate(year);
        if (!date.isValid() || !isInRange(date) || !years.contains(date.year()))
            continue;
        if (found.empty())
            found.first = year;
        found.last = year;
    }
    return found;
}

// The dates each single entry marks in `year`, by entry index. A next-working-day holiday goes
// on past the weekend and past any day another holiday of the set holds already, the set's
// holidays taken in the order of their dates (so Christmas Day on a Sunday takes Monday and
// Boxing Day moves on to Tuesday); a Sunday holiday of sunday-next-free to the next day no
// holiday holds. Last, a between-holidays entry takes each free day other than a Sunday
// whose neighbours are both holidays of the set on their own days.
std::vector<std::vector<TDate>> singleDates(const HolidayPreset& preset, int year) {
    const std::vector<PresetEntry>& entries = preset.entries;
    std::vector<std::vector<TDate>> dates(entries.size());
    std::vector<TDate> taken;
    std::vector<TDate> ownDays; // the holidays on the days they name, before any move
    std::vector<std::size_t> moving;
    std::vector<std::size_t> between;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].years.contains(year))
            continue;
        if (entries[i].rule == PresetRule::BetweenHolidays) {
            between.push_back(i);
            continue;
        }
        const TDate date = entries[i].markedDate(year);
        if (!date.isValid())
            continue;
        const PresetRule rule = entries[i].rule;
        if (rule == PresetRule::DateNextWorkingDay ||
            (rule == PresetRule::DateSundayNextFree && date.weekday() == Weekday::Sunday))
            moving.push_back(i);
        else
            taken.push_back(date);
        ownDays.push_back(rule == PresetRule::DateNextWorkingDay ? entries[i].baseDate(year)
                                                                 : date);
        dates[i] = {date};
    }
    std::stable_sort(moving.begin(), moving.end(), [&](std::size_t a, std::size_t b) {
        return entries[a].baseDate(year) < entries[b].baseDate(year);
    });
    const auto holds = [](const std::vector<TDate>& days, TDate d) {
        return std::find(days.begin(), days.end(), d) != days.end();
    };
    for (const std::size_t i : moving) {
        TDate date = dates[i].front();
        if (entries[i].rule == PresetRule::DateSundayNextFree)
            date = date + 1;
        while ((entries[i].rule == PresetRule::DateNextWorkingDay && isWeekend(date.weekday())) ||
               holds(taken, date))
            date = date + 1;
        dates[i] = {date};
        taken.push_back(date);
    }
    for (const std::size_t i : between) {
        const TDate first(1, 1, year);
        const TDate last(31, 12, year);
        for (TDate d = first; d <= last; d = d + 1)
            if (d.weekday() != Weekday::Sunday && !holds(taken, d) && holds(ownDays, d - 1) &&
                holds(ownDays, d + 1))
                dates[i].push_back(d);
        for (const TDate d : dates[i])
            taken.push_back(d);
    }
    return dates;
}

} // namespace

PresetRows presetRows(const HolidayPreset& preset, YearRange years) {
    PresetRows result;
    std::vector<TDate> bases;
    std::map<int, std::vector<std::vector<TDate>>> singlesByYear; // computed once a year
    const auto singlesOf = [&](int year) -> const std::vector<std::vector<TDate>>& {
        auto found = singlesByYear.find(year);
        if (found == singlesByYear.end())
            found = singlesByYear.emplace(year, singleDates(preset, year)).first;
        return found->second;
    };
    for (std::size_t index = 0; index < preset.entries.size(); ++index) {
        const PresetEntry& entry = preset.entries[index];
        if (storedAsSingles(entry.rule)) {
            HolidayEntry single;
            single.description = entry.description;
            const YearRange candidates = entry.years.within({years.first - 1, years.last + 1});
            for (int year = candidates.first; year <= candidates.last; ++year) {
                for (const TDate date : singlesOf(year)[index])
                    if (date.isValid() && isInRange(date) && years.contains(date.year()))
                        result.rows.push_back(
                            holidayRowFor(single, date.year(), date.month(), date.day()));
            }
            continue;
        }
        const YearRange span = observedYears(entry, years);
        if (span.empty())
            continue;
        const TDate first = firstBaseDate(entry, span);
        if (!first.isValid())
            continue;
        const TDate base = freeBaseDate(preset, index, first, span, bases);
        bases.push_back(base);
        const HolidayEntry marked = recurringEntry(entry, base, {first.year(), span.last});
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
