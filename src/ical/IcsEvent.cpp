#include "ical/IcsEvent.h"

#include "holidays/rules/RecurrenceRules.h"
#include "ical/IcalDate.h"
#include "ical/RuleExpansion.h"
#include "ical/YearRange.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace quorvel::ical {
namespace {

// Years TDate takes as written (it reads 0..99 as 19xx).
constexpr int FirstDateYear = 100;

IcsDay dayOf(const icaltimetype& t) {
    return {t.year, t.month, t.day};
}

TDate dateOf(const IcsDay& d) {
    if (d.year < FirstDateYear || d.year > TDate::MaxYear)
        return {};
    return TDate(d.day, d.month, d.year);
}

// A BY* list of libical: ended by ICAL_RECURRENCE_ARRAY_MAX unless full.
bool isEmpty(const short* list) {
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}
bool holdsOnly(const short* list, int value) {
    return list[0] == value && list[1] == ICAL_RECURRENCE_ARRAY_MAX;
}

int propertyCount(icalcomponent* event, icalproperty_kind kind) {
    return icalcomponent_count_properties(event, kind);
}

// The weekday of `start` in the n-th week of its month (1..4), or its last week (-1); what
// else a rule's BYDAY/BYSETPOS names is no definition of ours.
std::optional<YearlyRule::Kind> weekdayKind(const icalrecurrencetype& rule, TDate start) {
    if (!isEmpty(rule.by_month_day) || !holdsOnly(rule.by_month, start.month()) ||
        rule.by_day[1] != ICAL_RECURRENCE_ARRAY_MAX)
        return std::nullopt;
    const short byDay = rule.by_day[0];
    int position = icalrecurrencetype_day_position(byDay);
    if (position == 0) { // BYDAY=MO;BYSETPOS=n
        if (rule.by_set_pos[0] == ICAL_RECURRENCE_ARRAY_MAX ||
            rule.by_set_pos[1] != ICAL_RECURRENCE_ARRAY_MAX)
            return std::nullopt;
        position = rule.by_set_pos[0];
    } else if (!isEmpty(rule.by_set_pos)) {
        return std::nullopt;
    }
    const int weekdayColumn = static_cast<int>(icalrecurrencetype_day_day_of_week(byDay)) - 1;
    if (weekdayColumn != sundayFirstIndex(start.weekday()))
        return std::nullopt;
    if (position >= 1 && position <= 4 && weekOfMonth(start.day()) == position)
        return YearlyRule::Kind::NthWeekday;
    if (position == -1 && (start + 7).month() != start.month())
        return YearlyRule::Kind::LastWeekday;
    return std::nullopt;
}

// The rule's date in `year`, for comparing with UNTIL.
IcsDay occurrenceIn(int year, const YearlyRule& rule, TDate start) {
    if (rule.kind == YearlyRule::Kind::SameDate || year < FirstDateYear || year > TDate::MaxYear)
        return {year, start.month(), start.day()};
    const LastWeek last =
        rule.kind == YearlyRule::Kind::LastWeekday ? LastWeek::Always : LastWeek::ByBaseDate;
    const TDate date = sameWeekAndDay(year, start.month(), weekOfMonth(start.day()),
                                      sundayFirstIndex(start.weekday()), last);
    return {year, date.month(), date.day()};
}

} // namespace

std::string IcsEvent::summary() const {
    const char* text = icalcomponent_get_summary(m_event);
    return text ? text : "";
}

bool IcsEvent::allDay() const {
    const icaltimetype t = icalcomponent_get_dtstart(m_event);
    return !icaltime_is_null_time(t) && t.is_date;
}

std::optional<IcsDay> IcsEvent::start() const {
    const icaltimetype t = icalcomponent_get_dtstart(m_event);
    if (icaltime_is_null_time(t))
        return std::nullopt;
    return dayOf(t);
}

int IcsEvent::lengthDays() const {
    const std::optional<IcsDay> first = start();
    const icaltimetype end = icalcomponent_get_dtend(m_event);
    if (!first || icaltime_is_null_time(end))
        return 1;
    const TDate from = dateOf(*first);
    const TDate to = dateOf(dayOf(end));
    if (!from.isValid() || !to.isValid() || to <= from)
        return 1;
    // Longer than the supported range adds nothing.
    return static_cast<int>(std::min<std::int64_t>(to.julian() - from.julian(), SupportedSpan + 1));
}

bool IcsEvent::cancelled() const {
    return icalcomponent_get_status(m_event) == ICAL_STATUS_CANCELLED;
}

bool IcsEvent::recurs() const {
    return propertyCount(m_event, ICAL_RRULE_PROPERTY) +
               propertyCount(m_event, ICAL_RDATE_PROPERTY) >
           0;
}

bool IcsEvent::repeatsWithinADay() const {
    for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype_frequency f = icalproperty_get_rrule(p).freq;
        if (f == ICAL_SECONDLY_RECURRENCE || f == ICAL_MINUTELY_RECURRENCE ||
            f == ICAL_HOURLY_RECURRENCE)
            return true;
    }
    return false;
}

std::optional<YearlyRule> IcsEvent::yearlyRule() const {
    const std::optional<IcsDay> first = start();
    if (!first || !allDay() || lengthDays() != 1 ||
        propertyCount(m_event, ICAL_RRULE_PROPERTY) != 1 ||
        propertyCount(m_event, ICAL_RDATE_PROPERTY) != 0 ||
        propertyCount(m_event, ICAL_EXDATE_PROPERTY) != 0)
        return std::nullopt;
    const TDate startDate = dateOf(*first);
    if (!startDate.isValid())
        return std::nullopt;
    const icalrecurrencetype rule =
        icalproperty_get_rrule(icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY));
    if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.interval != 1 ||
        (rule.rscale && strcasecmp(rule.rscale, "GREGORIAN") != 0) || !isEmpty(rule.by_second) ||
        !isEmpty(rule.by_minute) || !isEmpty(rule.by_hour) || !isEmpty(rule.by_year_day) ||
        !isEmpty(rule.by_week_no))
        return std::nullopt;

    YearlyRule yearly;
    if (isEmpty(rule.by_day)) {
        // 29 February recurs only in leap years, which a COUNT counts differently.
        const bool ownDate =
            (isEmpty(rule.by_month) || holdsOnly(rule.by_month, first->month)) &&
            (isEmpty(rule.by_month_day) || holdsOnly(rule.by_month_day, first->day)) &&
            isEmpty(rule.by_set_pos);
        if (!ownDate || (first->month == 2 && first->day == 29))
            return std::nullopt;
        yearly.kind = YearlyRule::Kind::SameDate;
    } else {
        const std::optional<YearlyRule::Kind> kind = weekdayKind(rule, startDate);
        if (!kind)
            return std::nullopt;
        yearly.kind = *kind;
    }

    yearly.firstYear = first->year;
    if (rule.count > 0) {
        yearly.lastYear = std::int64_t{first->year} + rule.count - 1;
    } else if (!icaltime_is_null_time(rule.until)) {
        const IcsDay until = dayOf(rule.until);
        yearly.lastYear = until.year;
        if (occurrenceIn(until.year, yearly, startDate) > until)
            --yearly.lastYear;
    } else {
        yearly.lastYear = LastSupportedYear;
    }
    return yearly;
}

IcsEvent::Coverage IcsEvent::coveredDays(TDate from, TDate to, StepBudget& budget,
                                         std::vector<TDate>& days) const {
    days.clear();
    const std::optional<IcsDay> first = start();
    if (!first)
        return Coverage::Complete;
    const int length = lengthDays();
    // An occurrence that starts this early still reaches `from`.
    const TDate reachFrom =
        from.julian() > static_cast<std::uint32_t>(length) ? from - (length - 1) : from;

    std::vector<IcsDay> starts{*first}; // DTSTART is always an occurrence
    const TDate dtstart = dateOf(*first).isValid() ? dateOf(*first) : from;
    for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RRULE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_event, ICAL_RRULE_PROPERTY)) {
        const icalrecurrencetype rule = icalproperty_get_rrule(p);
        if (!icaltime_is_null_time(rule.until) && dayOf(rule.until) < dayOf(icalDate(reachFrom)))
            continue; // over before the years asked
        switch (expandRule(rule, dtstart, reachFrom, to, budget, starts)) {
        case RuleExpansion::Done:
            break;
        case RuleExpansion::OutOfBudget:
            return Coverage::OutOfBudget;
        case RuleExpansion::Unexpandable:
            return Coverage::Unexpandable;
        }
    }
    for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype value = icalproperty_get_rdate(p);
        starts.push_back(
            dayOf(icaltime_is_null_time(value.time) ? value.period.start : value.time));
    }
    std::vector<IcsDay> excluded;
    for (icalproperty* p = icalcomponent_get_first_property(m_event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m_event, ICAL_EXDATE_PROPERTY))
        excluded.push_back(dayOf(icalproperty_get_exdate(p)));
    std::sort(excluded.begin(), excluded.end());

    for (const IcsDay& day : starts) {
        const TDate begin = dateOf(day);
        if (!begin.isValid() || std::binary_search(excluded.begin(), excluded.end(), day))
            continue;
        const TDate end = begin + (length - 1);
        for (TDate d = std::max(begin, from); d <= std::min(end, to); d = d + 1) {
            if (!budget.take())
                return Coverage::OutOfBudget;
            days.push_back(d);
        }
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return Coverage::Complete;
}

} // namespace quorvel::ical
