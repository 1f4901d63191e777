#include "holidays/rules/RuleGroups.h"

#include <algorithm>
#include <numeric>

namespace quorvel {

RuleGroups::RuleGroups(std::vector<HolidayDefinition> definitions)
    : m_definitions(std::move(definitions)) {
    std::vector<HolidayDefinition::DateRuleKey> keys(m_definitions.size());
    std::vector<std::int32_t> order;
    for (std::size_t i = 0; i < m_definitions.size(); ++i) {
        const HolidayDefinition& d = m_definitions[i];
        const auto key = d.dateRuleKey();
        if (!key || d.firstYear() > d.lastYear())
            continue;
        keys[i] = *key;
        order.push_back(static_cast<std::int32_t>(i));
    }
    // By key, and within a key by read order: the stable sort keeps the indexes ascending.
    std::stable_sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    m_members.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::int32_t index = order[i];
        const HolidayDefinition& d = definition(index);
        const bool starts = i == 0 || keys[static_cast<std::size_t>(index)] !=
                                          keys[static_cast<std::size_t>(order[i - 1])];
        const auto first = static_cast<std::int16_t>(d.firstYear());
        const auto last = static_cast<std::int16_t>(d.lastYear());
        if (starts) {
            m_starts.push_back(static_cast<std::uint32_t>(m_members.size()));
            m_groupFirstYear.push_back(first);
            m_groupLastYear.push_back(last);
        }
        m_groupFirstYear.back() = std::min(m_groupFirstYear.back(), first);
        m_groupLastYear.back() = std::max(m_groupLastYear.back(), last);
        m_members.push_back({index, first, last});
    }
    m_starts.push_back(static_cast<std::uint32_t>(m_members.size()));
}

const HolidayDefinition& RuleGroups::representative(std::size_t group) const {
    return definition(m_members[m_starts[group]].definition);
}

void RuleGroups::forEachYear(std::size_t group, const YearVisitor& visit) const {
    const int base = m_groupFirstYear[group];
    const int years = m_groupLastYear[group] - base + 1; // [1, 2249]
    const auto span = static_cast<std::size_t>(years);
    // How many members cover each year, as differences; and the earliest member covering it,
    // given by the members in ascending order to the years still free. `next` skips over
    // years already given, so every year is given once.
    std::vector<std::int32_t> count(span + 1, 0);
    std::vector<std::int32_t> earliest(span, -1);
    std::vector<std::uint32_t> next(span + 1);
    std::iota(next.begin(), next.end(), 0u);
    const auto freeFrom = [&next](std::uint32_t y) {
        while (next[y] != y) {
            next[y] = next[next[y]];
            y = next[y];
        }
        return y;
    };
    for (std::uint32_t m = m_starts[group]; m < m_starts[group + 1]; ++m) {
        const Member& member = m_members[m];
        const auto first = static_cast<std::uint32_t>(member.firstYear - base);
        const auto last = static_cast<std::uint32_t>(member.lastYear - base);
        ++count[first];
        --count[last + 1];
        for (std::uint32_t y = freeFrom(first); y <= last; y = freeFrom(y)) {
            earliest[y] = member.definition;
            next[y] = y + 1;
        }
    }
    const HolidayDefinition& rule = representative(group);
    std::int32_t covering = 0;
    for (std::size_t y = 0; y < span; ++y) {
        covering += count[y];
        if (covering > 0)
            visit(rule.occurrence(base + static_cast<int>(y)), earliest[y], covering,
                  base + static_cast<int>(y));
    }
}

std::vector<RuleGroups::Hit> RuleGroups::hitsIn(int year) const {
    std::vector<Hit> hits;
    // An occurrence moves at most two days off its year's date, so only the neighbours reach.
    for (std::uint32_t g = 0; g < groupCount(); ++g) {
        const int first = std::max<int>(m_groupFirstYear[g], year - 1);
        const int last = std::min<int>(m_groupLastYear[g], year + 1);
        for (int y = first; y <= last; ++y) {
            const TDate date = dateIn(g, y);
            if (date.isValid() && date.year() == year)
                hits.push_back({date, g, y});
        }
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.date != b.date ? a.date < b.date : a.group < b.group;
    });
    return hits;
}

void RuleGroups::setMoved(std::size_t group, int year, TDate date) {
    if (m_moved.size() < groupCount())
        m_moved.resize(groupCount());
    std::vector<TDate>& moved = m_moved[group];
    const int first = m_groupFirstYear[group];
    if (moved.empty())
        moved.resize(static_cast<std::size_t>(m_groupLastYear[group] - first) + 1);
    moved[static_cast<std::size_t>(year - first)] = date;
}

TDate RuleGroups::dateIn(std::size_t group, int year) const {
    if (group < m_moved.size() && !m_moved[group].empty()) {
        const TDate moved =
            m_moved[group][static_cast<std::size_t>(year - m_groupFirstYear[group])];
        if (moved.isValid())
            return moved;
    }
    return representative(group).occurrence(year);
}

void RuleGroups::membersCovering(std::uint32_t group, int year,
                                 std::vector<std::int32_t>& out) const {
    for (std::uint32_t m = m_starts[group]; m < m_starts[group + 1]; ++m)
        if (m_members[m].firstYear <= year && year <= m_members[m].lastYear)
            out.push_back(m_members[m].definition);
}

} // namespace quorvel
