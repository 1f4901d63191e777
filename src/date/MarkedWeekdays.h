#pragma once

#include "date/HolidaySet.h"

#include <cstdint>
#include <vector>

namespace quorvel {

// The marked days of a HolidaySet that fall on some weekdays, copied once into a dense bit
// index so that a count over any range costs one look-up and one bit count at each end.
// Building asks the set for every marked day (about a millisecond for 10,000); later changes
// to the set are not seen.
class MarkedWeekdays {
public:
    MarkedWeekdays() = default; // nothing marked
    // weekdayMask: bit (isoNumber - 1) set for each weekday whose marked days are kept.
    MarkedWeekdays(const HolidaySet& holidays, std::uint8_t weekdayMask);

    // Kept days with day numbers in [first, end); any numbers, an empty range giving 0.
    std::int64_t between(std::uint64_t first, std::uint64_t end) const {
        return first < end ? static_cast<std::int64_t>(before(end)) - before(first) : 0;
    }

    // Kept days with day numbers below `end`.
    std::int64_t below(std::uint64_t end) const { return before(end); }

    bool contains(std::uint64_t day) const {
        if (day < m_base || day - m_base >= m_span)
            return false;
        const std::uint64_t offset = day - m_base;
        return (m_words[offset / 32].bits >> (offset % 32)) & 1u;
    }

private:
    // 32 days a word: the bit count's constants then fit in instructions.
    struct Word {
        std::uint32_t bits = 0;   // bit i: day m_base + 32 * word + i is kept
        std::uint32_t before = 0; // kept days in earlier words
    };

    // Kept days below `day`. Without branches: which side of the index a day falls on is as
    // random as the day.
    std::uint32_t before(std::uint64_t day) const {
        std::uint64_t offset = day > m_base ? day - m_base : 0;
        offset = offset < m_span ? offset : m_span;
        const Word& word = m_words[offset / 32];
        return word.before + bitCount(word.bits & ((std::uint32_t{1} << (offset % 32)) - 1));
    }
    // Without a popcount instruction in the baseline target, std::popcount is a library call;
    // the SWAR form stays inline.
    static constexpr std::uint32_t bitCount(std::uint32_t x) {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        return (x * 0x01010101u) >> 24;
    }

    std::uint64_t m_base = 0; // day number of bit 0 of the first word
    std::uint64_t m_span = 0; // days the words cover before the last one
    // The last word marks nothing and holds the total, so that days past the index need no
    // test of their own.
    std::vector<Word> m_words = std::vector<Word>(1);
};

} // namespace quorvel
