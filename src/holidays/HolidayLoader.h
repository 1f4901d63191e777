#pragma once

#include "holidays/Day.h"
#include "holidays/DayArray.h"
#include "holidays/HolidayDefinition.h"
#include "holidays/HolidayRow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorvel {

// Dispatches pending window messages during long work; empty means do nothing.
using MessagePump = std::function<void()>;

// Expands definitions into marked days as if each were expanded in the order added, its years
// ascending: the first occurrence to reach a date keeps it, and every later one on that date
// becomes a conflict text. One claim slot per day of the supported range holds the earliest
// definition seen on it, so no sorted insertion is needed and the result does not depend on
// the order the occurrences are visited in. Serves one load.
class HolidayLoader {
public:
    explicit HolidayLoader(MessagePump pump = {}) : m_pump(std::move(pump)) {}

    void add(const HolidayRow& row); // in read order
    // Expands everything added; the message pump runs once per 100 years expanded.
    void expand();

    void fill(DayArray& days) const;          // replaces its contents
    std::vector<std::string> takeConflicts(); // in no particular order

private:
    static constexpr std::int32_t Free = -1;

    void claim(std::size_t offset, std::int32_t definition);

    MessagePump m_pump;
    std::vector<HolidayDefinition> m_definitions; // in read order
    // Per day from EarliestDate on: the earliest definition marking it, or Free. Allocated at the
    // first occurrence in range.
    std::vector<std::int32_t> m_claims;
    std::size_t m_claimed = 0;
    std::size_t m_lowest = SIZE_MAX; // claimed offsets lie in [m_lowest, m_highest]
    std::size_t m_highest = 0;
    // Occurrences that lost their date: (day offset, definition). Each is logged once, when a
    // definition read earlier is (or already was) on its date.
    std::vector<std::pair<std::uint32_t, std::int32_t>> m_dropped;
    std::uint64_t m_steps = 0;
};

} // namespace quorvel
