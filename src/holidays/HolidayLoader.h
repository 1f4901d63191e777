#pragma once

#include "holidays/Day.h"
#include "holidays/HolidayDefinition.h"
#include "holidays/HolidayRow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvel {

// Dispatches pending window messages during long work; empty means do nothing.
using MessagePump = std::function<void()>;

// Expands definitions, in the order they are read and each one's years ascending, into marked
// days. The first occurrence to reach a date keeps it; every later one on that date becomes a
// conflict text. One claim slot per day of the supported range makes that linear in the
// occurrences instead of an insertion into a sorted array per occurrence.
class HolidayLoader {
public:
    explicit HolidayLoader(MessagePump pump = {}) : m_pump(std::move(pump)) {}

    void expand(const HolidayRow& row);

    std::vector<Day> takeDays(); // ascending by date
    std::vector<std::string> takeConflicts() { return std::move(m_conflicts); } // read order

    // Years visited so far, the messages pumped once per 100 of them (from the first).
    std::uint64_t steps() const { return m_steps; }

private:
    MessagePump m_pump;
    std::vector<HolidayDefinition> m_definitions; // in read order
    // Index of the definition holding each day from EarliestDate on, -1 while free; allocated at
    // the first occurrence in range.
    std::vector<std::int32_t> m_claims;
    std::size_t m_claimed = 0;
    std::size_t m_lowest = SIZE_MAX; // claimed offsets lie in [m_lowest, m_highest]
    std::size_t m_highest = 0;
    std::vector<std::string> m_conflicts;
    std::uint64_t m_steps = 0;
};

} // namespace quorvel
