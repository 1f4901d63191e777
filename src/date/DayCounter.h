#pragma once

#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "date/MarkedWeekdays.h"
#include "date/WeekdayCount.h"

#include <array>
#include <cstdint>
#include <optional>

namespace quorvel {

// Counts the "good" days of a span of day numbers arithmetically: days whose weekday is in a
// mask and, when marked days are excluded, that are not marked. Whole weeks cost a
// multiplication, the remainder a table look-up, marked days two binary searches. Day numbers
// are signed 64-bit so that spans reaching past either end of the calendar never wrap.
class DayCounter {
public:
    enum class MarkedDays { Count, Exclude };
    // Asked: each count asks `holidays`, which must outlive this. Copied: the excluded marked
    // days are copied at construction (MarkedWeekdays), which pays off over many searches.
    enum class Lookup { Asked, Copied };

    // weekdayMask: bit (isoNumber - 1) set for each weekday that counts.
    DayCounter(std::uint8_t weekdayMask, MarkedDays marked, const HolidaySet& holidays,
               Lookup lookup = Lookup::Asked);
    // The weekday and holiday rules of the count criteria (`days`, `hol`).
    DayCounter(const CountCriteria& criteria, const HolidaySet& holidays,
               Lookup lookup = Lookup::Asked);

    // Monday = 0 .. Sunday = 6.
    static constexpr int weekdayIndex(std::int64_t day) {
        return static_cast<int>((day % 7 + 7) % 7);
    }

    bool includesWeekdayOf(std::int64_t day) const { return (m_mask >> weekdayIndex(day)) & 1u; }
    bool isGood(std::int64_t day) const;

    // Days of [first, last] whose weekday counts; 0 for an empty span.
    std::int64_t weekdaysBetween(std::int64_t first, std::int64_t last) const;
    // Good days of [first, last]; 0 for an empty span.
    std::int64_t goodBetween(std::int64_t first, std::int64_t last) const;

    // The k-th good day after `from` (k >= 1, `from` itself not counted) if it is no later than
    // `bound`; nothing otherwise.
    std::optional<std::int64_t> nthGoodAfter(std::int64_t from, std::int64_t k,
                                             std::int64_t bound) const;
    // The k-th good day before `from` if it is no earlier than `bound`.
    std::optional<std::int64_t> nthGoodBefore(std::int64_t from, std::int64_t k,
                                              std::int64_t bound) const;

private:
    // Excluded marked days before `day`; 0 when marked days count.
    std::int64_t markedBefore(std::int64_t day) const;
    std::int64_t markedBetween(std::int64_t first, std::int64_t last) const;
    // days / (counted weekdays a week), for days >= 0.
    std::int64_t wholeWeeks(std::int64_t days) const;
    // The k-th day after `from` whose weekday counts, holidays ignored (k >= 1).
    std::int64_t nthWeekdayAfter(std::int64_t from, std::int64_t k) const;
    std::int64_t nthWeekdayBefore(std::int64_t from, std::int64_t k) const;

    std::uint8_t m_mask;
    WeekdayCount m_weekdays;
    std::uint64_t m_reciprocal = 0; // ceil(2^32 / counted weekdays a week)
    MarkedDays m_marked;
    const HolidaySet& m_holidays;
    std::optional<MarkedWeekdays> m_copied; // Copied only
    // m_forward[s][r]: offset in [0, 6] of the r-th counted weekday from weekday index s on;
    // m_backward[s][r] the same walking back from s.
    std::array<std::array<std::uint8_t, 8>, 7> m_forward{};
    std::array<std::array<std::uint8_t, 8>, 7> m_backward{};
};

} // namespace quorvel
