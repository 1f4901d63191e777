#include "holidays/presets/HolidayPreset.h"

#include "holidays/rules/Feasts.h"
#include "holidays/rules/RuleOptions.h"

#include <algorithm>

namespace quorvel {
namespace {

TDate feastIn(RecurType feast, int year) {
    const MonthDay date = *feastDate(feast, year);
    return TDate(date.day, date.month, year);
}

} // namespace

TDate PresetEntry::baseDate(int year) const {
    switch (rule) {
    case PresetRule::Date:
    case PresetRule::DateSundayToMonday:
    case PresetRule::DateSundayToSaturday:
    case PresetRule::DateWeekendToMonday:
    case PresetRule::DateSundayNextFree:
    case PresetRule::DateNextWorkingDay:
        return TDate(day, month, year);
    case PresetRule::Weekday:
        return sameWeekAndDay(year, month, week, weekdayColumn,
                              week == 5 ? LastWeek::Always : LastWeek::ByBaseDate);
    case PresetRule::GoodFriday:
        return feastIn(RecurType::GoodFriday, year);
    case PresetRule::Easter:
        return feastIn(RecurType::Easter, year);
    case PresetRule::VictoriaDay:
        return feastIn(RecurType::VictoriaDay, year);
    case PresetRule::EasterMonday:
        return feastIn(RecurType::Easter, year) + 1;
    case PresetRule::EasterOffset:
        return easterSunday(year) + easterDays;
    case PresetRule::WeekdayOnOrAfter:
    case PresetRule::WeekdayOnOrBefore:
        return TDate(day, month, year);
    case PresetRule::BetweenHolidays:
        break;
    }
    return {};
}

TDate PresetEntry::markedDate(int year) const {
    const TDate base = baseDate(year);
    if (!base.isValid())
        return base;
    TDate marked = base;
    if (rule == PresetRule::WeekdayOnOrAfter)
        marked = weekdayOnOrAfter(base, weekdayNumber);
    else if (rule == PresetRule::WeekdayOnOrBefore)
        marked = weekdayOnOrBefore(base, weekdayNumber);
    if (substitute == Substitute::NextFreeWeekday && isWeekend(marked.weekday()))
        return marked + daysUntil(marked.weekday(), Weekday::Monday);
    if (rule == PresetRule::WeekdayOnOrAfter || rule == PresetRule::WeekdayOnOrBefore)
        return marked;
    if (rule == PresetRule::Date)
        return observedDay(base, shift);
    if (rule == PresetRule::DateSundayToMonday && base.weekday() == Weekday::Sunday)
        return base + 1;
    if (rule == PresetRule::DateSundayToSaturday && base.weekday() == Weekday::Sunday)
        return base - 1;
    if (rule == PresetRule::DateWeekendToMonday && isWeekend(base.weekday()))
        return base + daysUntil(base.weekday(), Weekday::Monday);
    if (rule == PresetRule::DateNextWorkingDay && isWeekend(base.weekday()))
        return base + daysUntil(base.weekday(), Weekday::Monday);
    return base;
}

YearRange HolidayPreset::years() const {
    YearRange span;
    for (const PresetEntry& entry : entries)
        span = span.empty() ? entry.years
                            : YearRange{std::min(span.first, entry.years.first),
                                        std::max(span.last, entry.years.last)};
    return span;
}

std::vector<HolidayPreset::Holiday> HolidayPreset::holidays() const {
    std::vector<Holiday> list;
    for (const PresetEntry& entry : entries) {
        const auto same = std::find_if(list.begin(), list.end(), [&](const Holiday& h) {
            return h.description == entry.description;
        });
        if (same == list.end()) {
            list.push_back({entry.description, entry.years});
            continue;
        }
        same->years = {std::min(same->years.first, entry.years.first),
                       std::max(same->years.last, entry.years.last)};
    }
    return list;
}

} // namespace quorvel
