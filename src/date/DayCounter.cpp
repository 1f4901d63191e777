#include "date/DayCounter.h"

#include <algorithm>
#include <limits>

namespace quorvel {
namespace {

// HolidaySet speaks TDate; spans reaching outside what a TDate can hold are clipped, which
// loses nothing since no marked date lies there.
constexpr std::int64_t LowestJulian = 1;
constexpr std::int64_t HighestJulian = std::numeric_limits<std::uint32_t>::max();

// Steps past newly met marked days before a long run of them is left to the bisection.
constexpr int QuickSteps = 4;

} // namespace

DayCounter::DayCounter(std::uint8_t weekdayMask, MarkedDays marked, const HolidaySet& holidays,
                       Lookup lookup)
    : m_mask(static_cast<std::uint8_t>(weekdayMask & 0x7Fu)), m_weekdays(m_mask), m_marked(marked),
      m_holidays(holidays) {
    if (const std::int64_t included = m_weekdays.perWeek(); included > 0)
        m_reciprocal = ((std::uint64_t{1} << 32) + static_cast<std::uint64_t>(included) - 1) /
                       static_cast<std::uint64_t>(included);
    if (lookup == Lookup::Copied && marked == MarkedDays::Exclude)
        m_copied.emplace(holidays, m_mask);
    for (int s = 0; s < 7; ++s) {
        int forward = 0, backward = 0;
        for (int t = 0; t < 7; ++t) {
            if ((m_mask >> ((s + t) % 7)) & 1u)
                m_forward[s][++forward] = static_cast<std::uint8_t>(t);
            if ((m_mask >> ((s - t + 7) % 7)) & 1u)
                m_backward[s][++backward] = static_cast<std::uint8_t>(t);
        }
    }
}

DayCounter::DayCounter(const CountCriteria& criteria, const HolidaySet& holidays, Lookup lookup)
    : DayCounter(criteria.weekdayMask(),
                 criteria.hol == 0 ? MarkedDays::Exclude : MarkedDays::Count, holidays, lookup) {}

bool DayCounter::isGood(std::int64_t day) const {
    if (!includesWeekdayOf(day))
        return false;
    if (m_marked == MarkedDays::Count || day < LowestJulian || day > HighestJulian)
        return true;
    if (m_copied)
        return m_copied->between(static_cast<std::uint64_t>(day),
                                 static_cast<std::uint64_t>(day) + 1) == 0;
    return !m_holidays.isMarked(TDate(static_cast<std::uint32_t>(day)));
}

std::int64_t DayCounter::weekdaysBetween(std::int64_t first, std::int64_t last) const {
    return m_weekdays.between(first, last + 1);
}

std::int64_t DayCounter::markedBefore(std::int64_t day) const {
    const std::int64_t last = std::min(day - 1, HighestJulian);
    if (m_marked == MarkedDays::Count || last < LowestJulian)
        return 0;
    if (m_copied)
        return m_copied->below(static_cast<std::uint64_t>(last) + 1);
    return m_holidays.countMarked(TDate(static_cast<std::uint32_t>(LowestJulian)),
                                  TDate(static_cast<std::uint32_t>(last)), m_mask);
}

std::int64_t DayCounter::markedBetween(std::int64_t first, std::int64_t last) const {
    first = std::max(first, LowestJulian);
    last = std::min(last, HighestJulian);
    if (m_marked == MarkedDays::Count || last < first)
        return 0;
    if (m_copied)
        return m_copied->between(static_cast<std::uint64_t>(first),
                                 static_cast<std::uint64_t>(last) + 1);
    return m_holidays.countMarked(TDate(static_cast<std::uint32_t>(first)),
                                  TDate(static_cast<std::uint32_t>(last)), m_mask);
}

std::int64_t DayCounter::goodBetween(std::int64_t first, std::int64_t last) const {
    return weekdaysBetween(first, last) - markedBetween(first, last);
}

std::int64_t DayCounter::wholeWeeks(std::int64_t days) const {
    // A multiplication instead of a division on the searches' critical path; exact while
    // days * (reciprocal error < 7) stays below 2^32.
    if (days >= 0 && days < (std::int64_t{1} << 29))
        return static_cast<std::int64_t>((static_cast<std::uint64_t>(days) * m_reciprocal) >> 32);
    return days / m_weekdays.perWeek();
}

std::int64_t DayCounter::nthWeekdayAfter(std::int64_t from, std::int64_t k) const {
    const std::int64_t included = m_weekdays.perWeek();
    const std::int64_t weeks = wholeWeeks(k - 1);
    const auto rest = static_cast<std::size_t>(k - weeks * included); // [1, included]
    const std::int64_t first = from + 1;
    return first + 7 * weeks + m_forward[weekdayIndex(first)][rest];
}

std::int64_t DayCounter::nthWeekdayBefore(std::int64_t from, std::int64_t k) const {
    const std::int64_t included = m_weekdays.perWeek();
    const std::int64_t weeks = wholeWeeks(k - 1);
    const auto rest = static_cast<std::size_t>(k - weeks * included);
    const std::int64_t first = from - 1;
    return first - 7 * weeks - m_backward[weekdayIndex(first)][rest];
}

// The answer lies between the k-th counted weekday (no marked day in the way) and the
// (k + marked)-th one (every marked day of the span in the way); bisect between them.
std::optional<std::int64_t> DayCounter::nthGoodAfter(std::int64_t from, std::int64_t k,
                                                     std::int64_t bound) const {
    if (m_weekdays.perWeek() == 0 || k < 1 || bound <= from)
        return std::nullopt;
    std::int64_t lo = nthWeekdayAfter(from, k);
    if (lo > bound)
        return std::nullopt;
    // Most spans meet few marked days: step on past those met so far until none is new; each
    // step stays at or before the answer, and a step that meets no new one lands on it. The
    // marked days are counted from one fixed end, so each step costs one look-up.
    const std::int64_t before = markedBefore(from + 1);
    std::int64_t passed = 0; // marked days of (from, lo] already stepped past
    std::int64_t met = markedBefore(lo + 1) - before;
    for (int step = 0; step < QuickSteps; ++step) {
        if (met == passed)
            return lo;
        const std::int64_t next = nthWeekdayAfter(lo, met - passed);
        if (next > bound)
            return std::nullopt;
        passed = met;
        lo = next;
        met = markedBefore(lo + 1) - before;
    }
    if (met == passed)
        return lo;
    std::int64_t hi = std::min(bound, nthWeekdayAfter(from, k + markedBetween(from + 1, bound)));
    if (goodBetween(from + 1, hi) < k)
        return std::nullopt;
    // Invariant: goodBetween(from + 1, lo) < k <= goodBetween(from + 1, hi).
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (goodBetween(from + 1, mid) >= k)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

std::optional<std::int64_t> DayCounter::nthGoodBefore(std::int64_t from, std::int64_t k,
                                                      std::int64_t bound) const {
    if (m_weekdays.perWeek() == 0 || k < 1 || bound >= from)
        return std::nullopt;
    std::int64_t hi = nthWeekdayBefore(from, k);
    if (hi < bound)
        return std::nullopt;
    const std::int64_t upTo = markedBefore(from);
    std::int64_t passed = 0; // marked days of [hi, from) already stepped past
    std::int64_t met = upTo - markedBefore(hi);
    for (int step = 0; step < QuickSteps; ++step) {
        if (met == passed)
            return hi;
        const std::int64_t next = nthWeekdayBefore(hi, met - passed);
        if (next < bound)
            return std::nullopt;
        passed = met;
        hi = next;
        met = upTo - markedBefore(hi);
    }
    if (met == passed)
        return hi;
    std::int64_t lo = std::max(bound, nthWeekdayBefore(from, k + markedBetween(bound, from - 1)));
    if (goodBetween(lo, from - 1) < k)
        return std::nullopt;
    // Invariant: goodBetween(hi, from - 1) < k <= goodBetween(lo, from - 1).
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (goodBetween(mid, from - 1) >= k)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

} // namespace quorvel
