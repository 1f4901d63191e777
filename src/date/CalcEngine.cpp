#include "date/CalcEngine.h"

#include "date/DayCounter.h"
#include "res/MessageIds.h"

#include <optional>

namespace quorvel {
namespace {

constexpr std::int64_t Earliest = EarliestDate.julian();
constexpr std::int64_t Latest = LatestDate.julian();

CalcResult failure(CalcResult::Outcome outcome, bool calc2Pending = false) {
    CalcResult result;
    result.outcome = outcome;
    result.calc2Pending = calc2Pending;
    if (outcome == CalcResult::Outcome::BeforeEarliest)
        result.messageId = IdsAnswerBeforeEarliest;
    else if (outcome == CalcResult::Outcome::AfterLatest)
        result.messageId = IdsAnswerAfterLatest;
    return result;
}

CalcResult success(std::int64_t julian, bool calc2Pending = false) {
    CalcResult result;
    result.date = TDate(static_cast<std::uint32_t>(julian));
    result.calc2Pending = calc2Pending;
    return result;
}

CalcResult rangeChecked(std::int64_t julian, bool calc2Pending = false) {
    if (julian < Earliest)
        return failure(CalcResult::Outcome::BeforeEarliest, calc2Pending);
    if (julian > Latest)
        return failure(CalcResult::Outcome::AfterLatest, calc2Pending);
    return success(julian, calc2Pending);
}

// The Nth counted day from the start and the end adjustment. With no more qualifying days
// before the range's edge, the result lies beyond it.
std::optional<std::int64_t> countedEnd(std::int64_t start, std::int64_t amount, int d,
                                       const CountCriteria& c, const DayCounter& counter) {
    // The start itself counts when it is the range end whose flag is set.
    const bool startCounts = (d > 0 ? c.early : c.late) == 1 && counter.isGood(start);
    const std::int64_t toFind = amount - (startCounts ? 1 : 0);
    std::optional<std::int64_t> end = start;
    if (toFind > 0)
        end = d > 0 ? counter.nthGoodAfter(start, toFind, Latest)
                    : counter.nthGoodBefore(start, toFind, Earliest);
    // The far end must not count: step on to the next qualifying day.
    if (end && d > 0 && c.late == 0)
        end = counter.nthGoodAfter(*end, 1, Latest);
    else if (end && d < 0 && c.early == 0)
        end = counter.nthGoodBefore(*end, 1, Earliest);
    return end;
}

// The weekdays the skip rule accepts: none of the skipped weekend days.
std::uint8_t skipAcceptedDays(const CountCriteria& criteria) {
    std::uint8_t accepted = 0x7F;
    if (criteria.skipSatSunHol == 1)
        accepted &= 0x1F; // no Saturday, no Sunday
    if (criteria.skipSunHol == 1)
        accepted &= 0x3F; // no Sunday
    return accepted;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The target year is the full number: no two-digit rule, and outside 1752..3999 it is out of
// range before any date is formed.
CalcResult periodResult(int day, int month, std::int64_t year, bool monthEndKept = false) {
    PeriodDay landed = lowerToExistingDay(day, month, year);
    if (monthEndKept)
        landed.calc2Pending = false;
    if (landed.day == 0)
        return failure(CalcResult::Outcome::CantCreateTempDate, landed.calc2Pending);
    if (year < 1752)
        return failure(CalcResult::Outcome::BeforeEarliest, landed.calc2Pending);
    if (year > 3999)
        return failure(CalcResult::Outcome::AfterLatest, landed.calc2Pending);
    const TDate date(landed.day, month, static_cast<int>(year));
    if (!date.isValid())
        return failure(CalcResult::Outcome::CantCreateTempDate, landed.calc2Pending);
    return rangeChecked(date.julian(), landed.calc2Pending);
}

} // namespace

const char* CalcResult::programControlText() const {
    switch (outcome) {
    case Outcome::CantCreateTempDate:
        return CantCreateTempDateText;
    case Outcome::UnexpectedCalcSel:
        return UnexpectedCalcSelText;
    default:
        return nullptr;
    }
}

PeriodDay lowerToExistingDay(int day, int month, std::int64_t year) {
    PeriodDay result;
    if (month < 1 || month > 12)
        return result;
    const int length = TDate::monthLength(month, year);
    for (int lowered = 0; lowered <= 4; ++lowered) {
        if (day - lowered >= 1 && day - lowered <= length) {
            result.day = day - lowered;
            return result;
        }
        result.calc2Pending = true;
    }
    return result;
}

DayEngineCounters::DayEngineCounters(const CountCriteria& criteria, const HolidaySet& holidays,
                                     DayCounter::Lookup lookup)
    : counted(criteria, holidays, lookup),
      acceptable(skipAcceptedDays(criteria), DayCounter::MarkedDays::Exclude, holidays,
                 criteria.skipSatSunHol == 1 || criteria.skipSunHol == 1
                     ? lookup
                     : DayCounter::Lookup::Asked) {}

CalcResult dayEngine(TDate start, std::int32_t amount, PlusMinus direction,
                     const CountCriteria& criteria, const HolidaySet& holidays) {
    return dayEngine(start, amount, direction, criteria, DayEngineCounters(criteria, holidays));
}

CalcResult dayEngine(TDate start, std::int32_t amount, PlusMinus direction,
                     const CountCriteria& criteria, const DayEngineCounters& counters) {
    const int d = stepSign(direction);
    const std::int64_t s = start.julian();
    std::int64_t end = 0;
    if (criteria.allCount == 1) {
        end = s + std::int64_t{d} * amount;
        if (criteria.early == 1 && criteria.late == 1)
            end -= d;
        else if (criteria.early == 0 && criteria.late == 0)
            end += d;
    } else {
        const auto counted = countedEnd(s, amount, d, criteria, counters.counted);
        if (!counted)
            return failure(d > 0 ? CalcResult::Outcome::AfterLatest
                                 : CalcResult::Outcome::BeforeEarliest);
        end = *counted;
    }
    if (end < Earliest || end > Latest)
        return rangeChecked(end);

    if (d > 0 && (criteria.skipSatSunHol == 1 || criteria.skipSunHol == 1)) {
        // Skipping moves on to the first day that is neither a skipped weekend day nor marked
        // (whatever `hol` says); a day on or after `end`, so search after the day before it.
        const auto skipped = counters.acceptable.nthGoodAfter(end - 1, 1, Latest);
        if (!skipped)
            return failure(CalcResult::Outcome::AfterLatest);
        end = *skipped;
    }
    return success(end);
}

CalcResult periodEngine(TDate start, std::int32_t amount, PlusMinus direction, CalcUnit unit,
                        MonthEnd monthEnd) {
    const std::int64_t step = std::int64_t{stepSign(direction)} * amount;
    const TDate::Civil c = start.civil();
    // A month end stays one: its day becomes 31 and is lowered to the target month's last day,
    // which is no caution then but the answer asked for.
    const bool keepEnd = monthEnd == MonthEnd::Keep && unit != CalcUnit::Weeks &&
                         c.day == TDate::monthLength(c.month, c.year);
    switch (unit) {
    case CalcUnit::Weeks:
        return rangeChecked(start.julian() + 7 * step);
    case CalcUnit::Months: { // count months from year 0 so that wrapping is a floor division
        const std::int64_t index = std::int64_t{c.year} * 12 + (c.month - 1) + step;
        const std::int64_t year = floorDiv(index, 12);
        return periodResult(keepEnd ? 31 : c.day, static_cast<int>(index - 12 * year) + 1, year,
                            keepEnd);
    }
    case CalcUnit::Years:
        return periodResult(keepEnd ? 31 : c.day, c.month, c.year + step, keepEnd);
    case CalcUnit::Days:
        break;
    }
    return failure(CalcResult::Outcome::UnexpectedCalcSel);
}

CalcResult runCalcEngine(TDate start, std::int32_t amount, PlusMinus direction, CalcUnit unit,
                         const CountCriteria& criteria, const HolidaySet& holidays,
                         MonthEnd monthEnd) {
    if (unit == CalcUnit::Days)
        return dayEngine(start, amount, direction, criteria, holidays);
    return periodEngine(start, amount, direction, unit, monthEnd);
}

CalcResult runCalcEngine(TDate start, std::int32_t amount, PlusMinus direction, CalcUnit unit,
                         const CountCriteria& criteria, const DayEngineCounters& counters,
                         MonthEnd monthEnd) {
    if (unit == CalcUnit::Days)
        return dayEngine(start, amount, direction, criteria, counters);
    return periodEngine(start, amount, direction, unit, monthEnd);
}

} // namespace quorvel
