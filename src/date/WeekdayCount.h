#pragma once

#include <array>
#include <cstdint>

namespace quorvel {

// Counts the days of a span of day numbers whose weekday is in a mask: whole weeks by a
// multiplication, the rest by a table. Any day numbers, negative ones and those past the
// calendar's ends included.
class WeekdayCount {
public:
    // weekdayMask: bit (isoNumber - 1) set for each weekday that counts.
    explicit constexpr WeekdayCount(std::uint8_t weekdayMask) {
        for (std::size_t w = 0; w < 7; ++w)
            m_prefix[w + 1] = m_prefix[w] + ((weekdayMask >> w) & 1u);
        m_perWeek = m_prefix[7];
    }

    std::int64_t perWeek() const { return m_perWeek; } // [0, 7]

    // Counted days of [first, end); 0 when the span is empty. Inline: a batch counts a span a
    // line.
    std::int64_t between(std::int64_t first, std::int64_t end) const {
        return end > first ? rank(end) - rank(first) : 0;
    }

private:
    // A multiple of 7 that makes every day number of interest non-negative, so the division
    // is the cheap unsigned one; it cancels out of every difference of ranks.
    static constexpr std::int64_t Bias = std::int64_t{7} << 40;

    // Counted days among [-Bias, day); day number 0 is a Monday.
    std::int64_t rank(std::int64_t day) const {
        const auto shifted = static_cast<std::uint64_t>(day + Bias);
        return m_perWeek * static_cast<std::int64_t>(shifted / 7) + m_prefix[shifted % 7];
    }

    std::int64_t m_perWeek = 0;
    std::array<std::int64_t, 8> m_prefix{}; // counted among weekday indexes below i
};

} // namespace quorvel
