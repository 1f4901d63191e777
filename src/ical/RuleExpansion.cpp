#include "ical/RuleExpansion.h"

#include <algorithm>
#include <strings.h>

namespace quorvel::ical {
namespace {

// 146097 days, 20871 weeks, 4800 months: the Gregorian calendar's whole cycle.
constexpr int CycleYears = 400;
// Where a restarted rule runs: libical takes years up to 1752 as Julian, so the band starts
// after them, and it ends well before libical's last year.
constexpr int BandFirstYear = 1753;
constexpr int BandLastYear = 2500;
// Lowering a grid step until its day exists (29 February, a 31st) never takes this many.
constexpr int AnchorTries = 64;

IcsDay dayOf(const icaltimetype& t) {
    return {t.year, t.month, t.day};
}

TDate dateOf(const IcsDay& d) {
    if (d.year < BandFirstYear || d.year > TDate::MaxYear)
        return {};
    return TDate(d.day, d.month, d.year);
}

std::int64_t monthIndex(TDate d) {
    return std::int64_t{d.year()} * 12 + d.month() - 1;
}

// The latest start of one of the rule's periods, in the phase of `start` (start plus a whole
// number of intervals, with the start's day), that exists and lies before `before`; `start`
// itself when none does. Restarted there, the rule goes on exactly as it would have.
TDate gridAnchor(const icalrecurrencetype& rule, TDate start, TDate before) {
    if (before <= start)
        return start;
    const std::int64_t interval = std::max<std::int64_t>(1, rule.interval);
    switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE:
    case ICAL_WEEKLY_RECURRENCE: {
        const std::int64_t step = rule.freq == ICAL_WEEKLY_RECURRENCE ? 7 * interval : interval;
        const std::int64_t steps = (before.julian() - 1 - start.julian()) / step;
        return TDate(static_cast<std::uint32_t>(start.julian() + steps * step));
    }
    case ICAL_MONTHLY_RECURRENCE: {
        std::int64_t steps = (monthIndex(before) - monthIndex(start)) / interval;
        for (int tries = 0; steps >= 0 && tries < AnchorTries; --steps, ++tries) {
            const std::int64_t month = monthIndex(start) + steps * interval;
            const TDate d(start.day(), static_cast<int>(month % 12) + 1,
                          static_cast<int>(month / 12));
            if (d.isValid() && d < before)
                return d;
        }
        return start;
    }
    case ICAL_YEARLY_RECURRENCE: {
        std::int64_t steps = (before.year() - start.year()) / interval;
        for (int tries = 0; steps >= 0 && tries < AnchorTries; --steps, ++tries) {
            const TDate d(start.day(), start.month(),
                          static_cast<int>(start.year() + steps * interval));
            if (d.isValid() && d < before)
                return d;
        }
        return start;
    }
    default:
        return start;
    }
}

struct Progress {
    const icalrecurrencetype& rule;
    TDate to;
    StepBudget& budget;
    std::vector<IcsDay>& starts;
    int counted = 0;  // occurrences found so far, for a COUNT
    TDate nextToFind; // the first day not looked at yet

    bool countReached() const { return rule.count > 0 && counted >= rule.count; }
    bool pastUntil(const IcsDay& day) const {
        return !icaltime_is_null_time(rule.until) && day > dayOf(rule.until);
    }
};

// The rule from `start` as libical iterates it, up to `to` or libical's last year.
RuleExpansion iterateDirectly(Progress& p, TDate start, TDate from) {
    icalrecur_iterator* it = icalrecur_iterator_new(p.rule, icalDate(start));
    if (!it)
        return RuleExpansion::Unexpandable;
    // A COUNT must be counted from the start; any other rule may begin where it matters.
    if (p.rule.count == 0 && start < from)
        icalrecur_iterator_set_start(it, icalDate(from));
    RuleExpansion outcome = RuleExpansion::Done;
    for (;;) {
        if (!p.budget.take()) {
            outcome = RuleExpansion::OutOfBudget;
            break;
        }
        const icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t))
            break;
        const IcsDay day = dayOf(t);
        if (day > dayOf(icalDate(p.to))) {
            p.nextToFind = p.to + 1;
            break;
        }
        p.starts.push_back(day);
        ++p.counted;
        if (const TDate found = dateOf(day); found.isValid())
            p.nextToFind = found + 1;
    }
    icalrecur_iterator_free(it);
    return outcome;
}

// The rule's dates from p.nextToFind to the window's last year, found `shift` years earlier.
RuleExpansion iterateShifted(Progress& p, TDate start, int shift, int lastYear) {
    const TDate anchor = gridAnchor(p.rule, start, p.nextToFind);
    const TDate restart(anchor.day(), anchor.month(), anchor.year() - shift);
    if (!restart.isValid() || restart.year() < BandFirstYear)
        return RuleExpansion::Unexpandable;
    // COUNT and UNTIL are kept here, in the rule's own years.
    icalrecurrencetype unbounded = p.rule;
    unbounded.count = 0;
    unbounded.until = icaltime_null_time();
    icalrecur_iterator* it = icalrecur_iterator_new(unbounded, icalDate(restart));
    if (!it)
        return RuleExpansion::Unexpandable;
    const IcsDay first = dayOf(icalDate(p.nextToFind));
    const IcsDay last = std::min(IcsDay{lastYear, 12, 31}, dayOf(icalDate(p.to)));
    RuleExpansion outcome = RuleExpansion::Done;
    for (;;) {
        if (!p.budget.take()) {
            outcome = RuleExpansion::OutOfBudget;
            break;
        }
        const icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t))
            break;
        IcsDay day = dayOf(t);
        day.year += shift;
        if (day < first)
            continue; // the restart itself, and what lies before the window
        if (day > last)
            break;
        if (p.pastUntil(day)) {
            p.nextToFind = p.to + 1;
            break;
        }
        p.starts.push_back(day);
        ++p.counted;
        if (p.countReached()) {
            p.nextToFind = p.to + 1;
            break;
        }
    }
    icalrecur_iterator_free(it);
    if (p.nextToFind <= p.to)
        p.nextToFind = std::min(TDate(31, 12, lastYear), p.to) + 1;
    return outcome;
}

} // namespace

RuleExpansion expandRule(const icalrecurrencetype& rule, TDate start, TDate from, TDate to,
                         StepBudget& budget, std::vector<IcsDay>& starts) {
    Progress p{rule, to, budget, starts, 0, rule.count > 0 ? start : std::max(start, from)};
    const TDate libicalEnd(31, 12, LibicalLastYear);
    if (start <= libicalEnd && p.nextToFind <= libicalEnd) {
        if (const RuleExpansion outcome = iterateDirectly(p, start, from);
            outcome != RuleExpansion::Done)
            return outcome;
        // libical ended the rule itself: its COUNT is reached or its UNTIL passed.
        if (p.countReached() || (!icaltime_is_null_time(rule.until) &&
                                 dayOf(rule.until) <= dayOf(icalDate(libicalEnd))))
            return RuleExpansion::Done;
        // Nothing more came before libical stopped, near the end of its last year.
        p.nextToFind = std::max(p.nextToFind, TDate(1, 1, LibicalLastYear - 1));
    }
    if (p.nextToFind > to)
        return RuleExpansion::Done;
    // Only the Gregorian calendar repeats every 400 years.
    if (rule.rscale && strcasecmp(rule.rscale, "GREGORIAN") != 0)
        return RuleExpansion::Unexpandable;
    if (rule.count == 0)
        p.nextToFind = std::max(p.nextToFind, from);
    for (int shift = CycleYears; p.nextToFind <= to; shift += CycleYears) {
        const int lastYear = BandLastYear + shift;
        if (p.nextToFind.year() > lastYear)
            continue;
        if (const RuleExpansion outcome = iterateShifted(p, start, shift, lastYear);
            outcome != RuleExpansion::Done)
            return outcome;
    }
    return RuleExpansion::Done;
}

} // namespace quorvel::ical
