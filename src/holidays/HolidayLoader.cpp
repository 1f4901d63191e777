#include "holidays/HolidayLoader.h"

#include "holidays/ConflictList.h"

#include <algorithm>

namespace quorvel {

void HolidayLoader::expand(const HolidayRow& row) {
    const auto index = static_cast<std::int32_t>(m_definitions.size());
    const HolidayDefinition& definition = m_definitions.emplace_back(row);
    for (int year = definition.firstYear(); year <= definition.lastYear(); ++year) {
        if (m_steps % 100 == 0 && m_pump)
            m_pump();
        ++m_steps;
        const TDate date = definition.occurrence(year);
        if (!isInRange(date))
            continue;
        if (m_claims.empty())
            m_claims.assign(static_cast<std::size_t>(SupportedSpan) + 1, -1);
        const auto offset = static_cast<std::size_t>(date - EarliestDate);
        std::int32_t& claim = m_claims[offset];
        if (claim < 0) {
            claim = index;
            ++m_claimed;
            m_lowest = std::min(m_lowest, offset);
            m_highest = std::max(m_highest, offset);
        } else {
            m_conflicts.push_back(
                conflictText(m_definitions[static_cast<std::size_t>(claim)].dayOn(date),
                             definition.dayOn(date)));
        }
    }
}

std::vector<Day> HolidayLoader::takeDays() {
    std::vector<Day> days;
    days.reserve(m_claimed);
    for (std::size_t offset = m_lowest; offset <= m_highest && offset < m_claims.size();
         ++offset) {
        const std::int32_t claim = m_claims[offset];
        if (claim >= 0)
            days.push_back(m_definitions[static_cast<std::size_t>(claim)].dayOn(
                EarliestDate + static_cast<std::int32_t>(offset)));
    }
    m_claims.clear();
    m_claimed = 0;
    m_lowest = SIZE_MAX;
    m_highest = 0;
    return days;
}

} // namespace quorvel
