#pragma once

#include "holidays/expansion/ConflictList.h"
#include "holidays/expansion/DayArray.h"
#include "holidays/expansion/ZeroedArray.h"
#include "holidays/rules/HolidayDefinition.h"
#include "holidays/rules/RuleGroups.h"
#include "holidays/storage/HolidayRow.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quorvel {

// Dispatches pending window messages during long work; empty means do nothing.
using MessagePump = std::function<void()>;

// Expands definitions into marked days as if each were expanded in the order added, its years
// ascending: the first occurrence to reach a date keeps it, and every later one on that date
// is dropped as a conflict. One claim slot per day of the supported range holds the earliest
// definition seen on it, so no sorted insertion is needed and the result does not depend on
// the order the occurrences are visited in; definitions that mark the same dates are expanded
// together (RuleGroups). Serves one load.
class HolidayLoader {
public:
    // Beyond this many definitions a table is not one a person keeps: the rest is left out, so
    // memory and time stay bounded (about 150 bytes a definition; and every count of dropped
    // occurrences, at most 2,249 per definition, fits a list view's row numbers).
    static constexpr std::size_t MaxDefinitions = 500'000;

    explicit HolidayLoader(MessagePump pump = {}) : m_pump(std::move(pump)) {}

    // In read order. False, with nothing added, once MaxDefinitions are held.
    bool add(const HolidayRow& row);
    // Expands everything added. The message pump runs at the first row and then after every
    // 100 rows read or years expanded.
    void expand();

    void fill(DayArray& days) const; // replaces its contents
    ConflictList conflicts() const;
    std::uint64_t conflictCount() const { return m_conflictCount; }

private:
    // A day's claim slot holds its earliest definition's index plus one; no claim is 0.
    static constexpr std::uint32_t Free = 0;

    // A weekend occurrence of a substituting group, waiting for its weekday.
    struct Substitution {
        TDate date;
        std::int32_t earliest;
        std::int32_t covering;
        std::uint32_t group;
        int year;
    };

    void step();
    void claim(TDate date, std::int32_t earliest, std::int32_t covering);

    MessagePump m_pump;
    std::vector<HolidayDefinition> m_added; // in read order, until expanded
    std::shared_ptr<const RuleGroups> m_groups;
    // Per day from EarliestDate on: the earliest definition marking it, or Free, and how many
    // occurrences of later definitions dropped it. Zero pages until written, so a table of a
    // few years touches only those years' pages.
    ZeroedArray<std::uint32_t> m_claims;
    ZeroedArray<std::uint32_t> m_dropped;
    std::size_t m_claimed = 0;
    std::size_t m_lowest = SIZE_MAX; // claimed offsets lie in [m_lowest, m_highest]
    std::size_t m_highest = 0;
    std::uint64_t m_conflictCount = 0;
    std::uint64_t m_steps = 0;
};

} // namespace quorvel
