#pragma once

#include "date/HolidaySet.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quorvel {

// An in-memory HolidaySet: sorted unique day numbers, plus a dense index over the span they
// cover so that membership and range counts by weekday cost O(1) whatever the range's length.
class MarkedDaySet final : public HolidaySet {
public:
    MarkedDaySet() = default;
    explicit MarkedDaySet(const std::vector<TDate>& dates) { assign(dates); }

    // Replaces the contents; invalid dates are dropped, duplicates kept once.
    void assign(const std::vector<TDate>& dates);
    // O(n + span / 56) each: meant for the occasional single change, not for bulk filling.
    bool insert(TDate d); // false when already marked or invalid
    bool erase(TDate d);  // false when not marked
    void clear();

    bool isMarked(TDate d) const override;
    TDate nextMarked(TDate from) const override;
    std::int64_t countMarked(TDate first, TDate last, std::uint8_t weekdayMask) const override;

    std::size_t size() const { return m_days.size(); }
    bool empty() const { return m_days.empty(); }
    const std::vector<std::uint32_t>& dayNumbers() const { return m_days; }

private:
    // 56 days are eight whole weeks: with the first block starting on a Monday, bit i of every
    // block is weekday index i % 7 (Monday = 0).
    static constexpr std::int64_t BlockDays = 56;
    // Eight counts, the last always 0, so that a masked sum of them is two vector operations.
    using WeekdayCounts = std::array<std::uint32_t, 8>;
    struct Block {
        WeekdayCounts before{}; // marked days per weekday in earlier blocks
        std::uint64_t bits = 0; // bit i: day base + 56 * block + i is marked
    };
    // A weekday mask in the forms rank() uses.
    struct Selection {
        WeekdayCounts keep;    // all ones for a weekday in the mask, else 0
        std::uint64_t pattern; // the mask repeated over the eight weeks of a block
    };
    static const std::array<Selection, 128> Selections; // by mask

    void rebuildIndex();
    std::size_t lowerIndex(std::uint32_t julian) const;
    // Marked days before `julian` whose weekday is selected.
    std::int64_t rank(std::int64_t julian, const Selection& selection) const;

    std::vector<std::uint32_t> m_days; // ascending, unique
    std::int64_t m_base = 0;           // a Monday on or before the first marked day
    std::vector<Block> m_blocks;
    WeekdayCounts m_total{}; // marked days per weekday
};

} // namespace quorvel
