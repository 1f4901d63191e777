#pragma once

#include "date/HolidaySet.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quorvel {

// An in-memory HolidaySet: sorted unique day numbers, with per-weekday running counts so that
// counting the marked days of a range costs two binary searches, whatever its length.
class MarkedDaySet : public HolidaySet {
public:
    MarkedDaySet() = default;
    explicit MarkedDaySet(std::vector<TDate> dates) { assign(std::move(dates)); }

    // Replaces the contents; invalid dates are dropped, duplicates kept once.
    void assign(std::vector<TDate> dates);
    // O(n) each: meant for the occasional single change, not for bulk filling.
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
    void rebuildCounts();
    std::size_t lowerIndex(std::uint32_t julian) const;

    std::vector<std::uint32_t> m_days; // ascending, unique
    // m_before[w][i]: how many of the first i marked days fall on weekday number w + 1.
    std::array<std::vector<std::uint32_t>, 7> m_before;
};

} // namespace quorvel
