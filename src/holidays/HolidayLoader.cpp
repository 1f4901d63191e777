#include "holidays/HolidayLoader.h"

#include "holidays/ConflictList.h"

#include <algorithm>

namespace quorvel {
namespace {

// Expanding all definitions over a window of years at a time keeps the claim slots they touch
// (about 64 * 365 * 4 bytes) in cache; definition by definition each year is a cache miss.
constexpr int WindowYears = 64;

} // namespace

void HolidayLoader::add(const HolidayRow& row) {
    m_definitions.emplace_back(row);
}

void HolidayLoader::expand() {
    for (int windowStart = ExpansionFirstYear; windowStart <= ExpansionLastYear;
         windowStart += WindowYears) {
        const int windowEnd = std::min(windowStart + WindowYears - 1, ExpansionLastYear);
        for (std::size_t i = 0; i < m_definitions.size(); ++i) {
            const HolidayDefinition& definition = m_definitions[i];
            const int first = std::max(definition.firstYear(), windowStart);
            const int last = std::min(definition.lastYear(), windowEnd);
            for (int year = first; year <= last; ++year) {
                if (m_steps % 100 == 0 && m_pump)
                    m_pump();
                ++m_steps;
                const TDate date = definition.occurrence(year);
                if (isInRange(date))
                    claim(static_cast<std::size_t>(date - EarliestDate),
                          static_cast<std::int32_t>(i));
            }
        }
    }
}

void HolidayLoader::claim(std::size_t offset, std::int32_t definition) {
    if (m_claims.empty())
        m_claims.assign(static_cast<std::size_t>(SupportedSpan) + 1, Free);
    std::int32_t& holder = m_claims[offset];
    if (holder == Free) {
        holder = definition;
        ++m_claimed;
        m_lowest = std::min(m_lowest, offset);
        m_highest = std::max(m_highest, offset);
        return;
    }
    m_dropped.emplace_back(static_cast<std::uint32_t>(offset), std::max(holder, definition));
    holder = std::min(holder, definition);
}

void HolidayLoader::fill(DayArray& days) const {
    std::vector<TDate> dates;
    std::vector<DayArray::Entry> entries;
    dates.reserve(m_claimed);
    entries.reserve(m_claimed);
    for (std::size_t offset = m_lowest; offset <= m_highest && offset < m_claims.size(); ++offset) {
        const std::int32_t holder = m_claims[offset];
        if (holder == Free)
            continue;
        const Day& pattern = m_definitions[static_cast<std::size_t>(holder)].pattern();
        dates.push_back(EarliestDate + static_cast<std::int32_t>(offset));
        entries.push_back({pattern.baseYear, pattern.baseMonth, pattern.baseDay,
                           static_cast<std::uint32_t>(holder)});
    }
    std::vector<Description> descriptions;
    descriptions.reserve(m_definitions.size());
    for (const HolidayDefinition& definition : m_definitions)
        descriptions.push_back(definition.pattern().description);
    days.assignSorted(std::move(dates), std::move(entries), std::move(descriptions));
}

std::vector<std::string> HolidayLoader::takeConflicts() {
    std::vector<std::string> texts;
    texts.reserve(m_dropped.size());
    for (const auto& [offset, definition] : m_dropped) {
        const TDate date = EarliestDate + static_cast<std::int32_t>(offset);
        const std::int32_t holder = m_claims[offset];
        texts.push_back(
            conflictText(m_definitions[static_cast<std::size_t>(holder)].dayOn(date),
                         m_definitions[static_cast<std::size_t>(definition)].dayOn(date)));
    }
    m_dropped.clear();
    return texts;
}

} // namespace quorvel
