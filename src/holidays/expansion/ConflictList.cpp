#include "holidays/expansion/ConflictList.h"

#include "holidays/expansion/ConflictText.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr std::size_t RecentDates = 8;

} // namespace

ConflictList::ConflictList(std::shared_ptr<const RuleGroups> groups,
                           std::span<const std::int32_t> keptBy,
                           std::span<const std::uint32_t> droppedOn)
    : m_groups(std::move(groups)) {
    std::uint64_t total = 0;
    for (int year = EarliestDate.year(); year <= LatestDate.year(); ++year) {
        for (const MonthDayOrder& md : monthDaysInTextOrder()) {
            const TDate date(md.day, md.month, year);
            if (!date.isValid() || !isInRange(date))
                continue;
            const auto offset = static_cast<std::uint32_t>(date - EarliestDate);
            if (offset >= droppedOn.size() || droppedOn[offset] == 0)
                continue;
            total += droppedOn[offset];
            m_dates.push_back({offset, keptBy[offset], total});
        }
    }
}

void ConflictList::clear() {
    m_groups.reset();
    m_dates.clear();
    m_hitsYear = 0;
    m_hits.clear();
    m_recent.clear();
}

std::string ConflictList::text(std::size_t i) const {
    if (i >= count())
        return {};
    const auto at = std::upper_bound(
        m_dates.begin(), m_dates.end(), i,
        [](std::size_t index, const DroppedDate& date) { return index < date.end; });
    const auto date = static_cast<std::size_t>(at - m_dates.begin());
    const std::size_t rank = i - (date == 0 ? 0 : m_dates[date - 1].end);
    const std::vector<std::int32_t>& losers = losersOf(date);
    if (rank >= losers.size())
        return {}; // cannot happen: the load counted exactly these
    const TDate day = EarliestDate + static_cast<std::int32_t>(at->offset);
    return conflictText(m_groups->definition(at->keptBy).dayOn(day),
                        m_groups->definition(losers[rank]).dayOn(day));
}

const std::vector<std::int32_t>& ConflictList::losersOf(std::size_t date) const {
    const auto cached = std::find_if(m_recent.begin(), m_recent.end(),
                                     [date](const SortedLosers& s) { return s.date == date; });
    if (cached != m_recent.end()) {
        std::rotate(m_recent.begin(), cached, cached + 1);
        return m_recent.front().definitions;
    }

    const DroppedDate& dropped = m_dates[date];
    const TDate day = EarliestDate + static_cast<std::int32_t>(dropped.offset);
    if (m_hitsYear != day.year()) {
        m_hits = m_groups->hitsIn(day.year());
        m_hitsYear = day.year();
    }
    std::vector<std::int32_t> losers;
    const auto [first, last] = std::equal_range(
        m_hits.begin(), m_hits.end(), RuleGroups::Hit{day, 0, 0},
        [](const RuleGroups::Hit& a, const RuleGroups::Hit& b) { return a.date < b.date; });
    for (auto hit = first; hit != last; ++hit)
        m_groups->membersCovering(hit->group, hit->year, losers);
    std::erase(losers, dropped.keptBy);

    // Texts of one date differ only in their second half; equal ones keep read order.
    std::vector<std::pair<std::string, std::int32_t>> keyed;
    keyed.reserve(losers.size());
    for (const std::int32_t definition : losers)
        keyed.emplace_back(droppedText(m_groups->definition(definition).dayOn(day)), definition);
    std::sort(keyed.begin(), keyed.end());
    SortedLosers sorted{date, {}};
    sorted.definitions.reserve(keyed.size());
    for (const auto& entry : keyed)
        sorted.definitions.push_back(entry.second);

    if (m_recent.size() == RecentDates)
        m_recent.pop_back();
    m_recent.insert(m_recent.begin(), std::move(sorted));
    return m_recent.front().definitions;
}

} // namespace quorvel
