#include "holidays/expansion/HolidayLoader.h"

#include <algorithm>

namespace quorvel {

void HolidayLoader::step() {
    if (m_steps % 100 == 0 && m_pump)
        m_pump();
    ++m_steps;
}

bool HolidayLoader::add(const HolidayRow& row) {
    if (m_added.size() >= MaxDefinitions)
        return false;
    step();
    m_added.emplace_back(row);
    return true;
}

void HolidayLoader::expand() {
    auto groups = std::make_shared<RuleGroups>(std::move(m_added));
    m_added.clear();
    m_groups = groups;
    m_claims = ZeroedArray<std::uint32_t>(static_cast<std::size_t>(SupportedSpan) + 1);
    m_dropped = ZeroedArray<std::uint32_t>(m_claims.size());
    std::vector<Substitution> weekend;
    for (std::size_t g = 0; g < groups->groupCount(); ++g) {
        const bool substitutes = groups->substitutes(g);
        groups->forEachYear(g, [&](TDate date, std::int32_t earliest, std::int32_t covering,
                                   int year) {
            step();
            if (substitutes && date.isValid() && isWeekend(date.weekday()))
                weekend.push_back({date, earliest, covering, static_cast<std::uint32_t>(g), year});
            else if (isInRange(date))
                claim(date, earliest, covering);
        });
    }
    // Once every other date is held, the weekend ones move on, earliest first (so Christmas
    // Day on a Saturday takes the Monday and Boxing Day on the Sunday the Tuesday).
    std::sort(weekend.begin(), weekend.end(), [](const Substitution& a, const Substitution& b) {
        return a.date != b.date ? a.date < b.date : a.earliest < b.earliest;
    });
    for (const Substitution& s : weekend) {
        TDate date = s.date + 1;
        while (
            date <= LatestDate &&
            (isWeekend(date.weekday()) ||
             (isInRange(date) && m_claims[static_cast<std::size_t>(date - EarliestDate)] != Free)))
            date = date + 1;
        groups->setMoved(s.group, s.year, date);
        if (isInRange(date))
            claim(date, s.earliest, s.covering);
    }
}

void HolidayLoader::claim(TDate date, std::int32_t earliest, std::int32_t covering) {
    // `covering` definitions mark `date` in one year; all but the earliest lose it to that one,
    // and it loses too when an earlier definition marks the date by another rule.
    const auto offset = static_cast<std::size_t>(date - EarliestDate);
    std::uint32_t& holder = m_claims[offset];
    const auto claimant = static_cast<std::uint32_t>(earliest) + 1;
    auto lost = static_cast<std::uint32_t>(covering);
    if (holder == Free) {
        holder = claimant;
        ++m_claimed;
        m_lowest = std::min(m_lowest, offset);
        m_highest = std::max(m_highest, offset);
        --lost;
    }
    holder = std::min(holder, claimant);
    m_dropped[offset] += lost;
    m_conflictCount += lost;
}

void HolidayLoader::fill(DayArray& days) const {
    std::vector<TDate> dates;
    std::vector<DayArray::Entry> entries;
    dates.reserve(m_claimed);
    entries.reserve(m_claimed);
    for (std::size_t offset = m_lowest; offset <= m_highest && offset < m_claims.size(); ++offset) {
        const std::uint32_t holder = m_claims[offset];
        if (holder == Free)
            continue;
        const Day& pattern = m_groups->definition(static_cast<std::int32_t>(holder - 1)).pattern();
        dates.push_back(EarliestDate + static_cast<std::int32_t>(offset));
        entries.push_back({pattern.baseYear, pattern.baseMonth, pattern.baseDay, holder - 1});
    }
    std::vector<Description> descriptions;
    if (m_groups) {
        descriptions.reserve(m_groups->definitions().size());
        for (const HolidayDefinition& definition : m_groups->definitions())
            descriptions.push_back(definition.pattern().description);
    }
    days.assignSorted(std::move(dates), std::move(entries), std::move(descriptions));
}

ConflictList HolidayLoader::conflicts() const {
    if (m_conflictCount == 0)
        return {};
    std::vector<std::int32_t> keptBy(m_claims.size());
    for (std::size_t offset = m_lowest; offset <= m_highest && offset < m_claims.size(); ++offset)
        keptBy[offset] = static_cast<std::int32_t>(m_claims[offset]) - 1;
    return ConflictList(m_groups, keptBy, m_dropped);
}

} // namespace quorvel
