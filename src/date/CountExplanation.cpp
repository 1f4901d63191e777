#include "date/CountExplanation.h"

#include "date/WeekdayCount.h"

#include <algorithm>

namespace quorvel {
namespace {

// The days [first, last] of a count, and which end is the start date.
enum class StartAt { First, Last };

// Days from `skipFrom` up to `last` (not included) were stepped over by the skip rule; an
// invalid `skipFrom` means none were.
CountExplanation explainSpan(TDate first, TDate last, StartAt startAt,
                             const CountCriteria& criteria, const HolidaySet& holidays,
                             std::size_t listed, TDate skipFrom = TDate()) {
    CountExplanation e;
    e.first = first;
    e.last = last;
    const std::int64_t span = last - first + 1;
    const WeekdayCount weekdays(criteria.weekdayMask());
    const std::int64_t included = weekdays.between(first.julian(), std::int64_t{last.julian()} + 1);
    e.weekdayNotCounted = span - included;
    if (skipFrom.isValid() && skipFrom < last) {
        // The stepped-over days go once, as skipped, whatever their weekday.
        e.skipped = last - skipFrom;
        e.weekdayNotCounted -=
            e.skipped - weekdays.between(skipFrom.julian(), std::int64_t{last.julian()});
    }

    const auto counts = [&](TDate d) { return criteria.includes(d.weekday()); };
    const LeftOutReason firstRole =
        startAt == StartAt::First ? LeftOutReason::StartNotCounted : LeftOutReason::EndNotCounted;
    const LeftOutReason lastRole =
        startAt == StartAt::Last ? LeftOutReason::StartNotCounted : LeftOutReason::EndNotCounted;
    // A one-day span is both ends; it goes once, as the earlier one.
    const bool firstOut = counts(first) && criteria.early == 0;
    const bool lastOut = counts(last) && criteria.late == 0 && !(first == last && firstOut);
    (firstRole == LeftOutReason::StartNotCounted ? e.startNotCounted : e.endNotCounted) +=
        firstOut ? 1 : 0;
    (lastRole == LeftOutReason::StartNotCounted ? e.startNotCounted : e.endNotCounted) +=
        lastOut ? 1 : 0;

    const bool skips = skipFrom.isValid() && skipFrom < last;
    const auto reasonFor = [&](TDate d) -> std::optional<LeftOutReason> {
        if (skips && d >= skipFrom && d < last)
            return holidays.isMarked(d) ? LeftOutReason::SkippedHoliday
                                        : LeftOutReason::SkippedWeekend;
        if (!counts(d))
            return LeftOutReason::WeekdayNotCounted;
        if (d == first && firstOut)
            return firstRole;
        if (d == last && lastOut)
            return lastRole;
        if (criteria.hol == 0 && holidays.isMarked(d))
            return LeftOutReason::Holiday;
        return std::nullopt;
    };
    if (criteria.hol == 0) {
        for (TDate h = holidays.nextMarked(first); h.isValid() && h <= last;
             h = holidays.nextMarked(h + 1))
            if (reasonFor(h) == LeftOutReason::Holiday)
                e.holidays.push_back(h);
    }
    for (TDate d = first; d <= last && e.firstLeftOut.size() < listed; d = d + 1)
        if (const auto reason = reasonFor(d))
            e.firstLeftOut.push_back({d, *reason});
    e.counted = span - e.leftOut();
    return e;
}

} // namespace

CountExplanation explainCount(TDate a, TDate b, const CountCriteria& criteria,
                              const HolidaySet& holidays, std::size_t listed) {
    return explainSpan(std::min(a, b), std::max(a, b), StartAt::First, criteria, holidays, listed);
}

std::optional<CountExplanation> explainDayCalc(TDate start, std::int32_t amount,
                                               PlusMinus direction, const CountCriteria& criteria,
                                               const HolidaySet& holidays, std::size_t listed) {
    const CalcResult answer = dayEngine(start, amount, direction, criteria, holidays);
    if (!answer.ok())
        return std::nullopt;
    if (direction == PlusMinus::Minus) // a subtraction never skips
        return explainSpan(answer.date, start, StartAt::Last, criteria, holidays, listed);
    // Where the count ended before any skip: the same engine without the skip rule.
    CountCriteria unskipped = criteria;
    unskipped.setSkipCode(0);
    unskipped.refresh();
    const TDate reached = dayEngine(start, amount, direction, unskipped, holidays).date;
    return explainSpan(start, answer.date, StartAt::First, criteria, holidays, listed,
                       answer.date > reached ? reached : TDate());
}

} // namespace quorvel
