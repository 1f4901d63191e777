#include "date/MarkedDaySet.h"

#include <algorithm>

namespace quorvel {

void MarkedDaySet::assign(std::vector<TDate> dates) {
    m_days.clear();
    m_days.reserve(dates.size());
    for (TDate d : dates)
        if (d.isValid())
            m_days.push_back(d.julian());
    if (!std::is_sorted(m_days.begin(), m_days.end())) // a load hands them over sorted
        std::sort(m_days.begin(), m_days.end());
    m_days.erase(std::unique(m_days.begin(), m_days.end()), m_days.end());
    rebuildCounts();
}

bool MarkedDaySet::insert(TDate d) {
    if (!d.isValid())
        return false;
    const auto at = m_days.begin() + static_cast<std::ptrdiff_t>(lowerIndex(d.julian()));
    if (at != m_days.end() && *at == d.julian())
        return false;
    m_days.insert(at, d.julian());
    rebuildCounts();
    return true;
}

bool MarkedDaySet::erase(TDate d) {
    const auto at = m_days.begin() + static_cast<std::ptrdiff_t>(lowerIndex(d.julian()));
    if (at == m_days.end() || *at != d.julian())
        return false;
    m_days.erase(at);
    rebuildCounts();
    return true;
}

void MarkedDaySet::clear() {
    m_days.clear();
    rebuildCounts();
}

void MarkedDaySet::rebuildCounts() {
    for (auto& counts : m_before) {
        counts.assign(m_days.size() + 1, 0);
    }
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const int weekday = TDate::weekdayNumberOf(m_days[i]) - 1;
        for (int w = 0; w < 7; ++w)
            m_before[w][i + 1] = m_before[w][i] + (w == weekday ? 1 : 0);
    }
}

std::size_t MarkedDaySet::lowerIndex(std::uint32_t julian) const {
    return static_cast<std::size_t>(std::lower_bound(m_days.begin(), m_days.end(), julian) -
                                    m_days.begin());
}

bool MarkedDaySet::isMarked(TDate d) const {
    return std::binary_search(m_days.begin(), m_days.end(), d.julian());
}

TDate MarkedDaySet::nextMarked(TDate from) const {
    const std::size_t i = lowerIndex(from.julian());
    return i < m_days.size() ? TDate(m_days[i]) : TDate();
}

std::int64_t MarkedDaySet::countMarked(TDate first, TDate last, std::uint8_t weekdayMask) const {
    if (last < first || m_days.empty())
        return 0;
    const std::size_t lo = lowerIndex(first.julian());
    const std::size_t hi = static_cast<std::size_t>(
        std::upper_bound(m_days.begin(), m_days.end(), last.julian()) - m_days.begin());
    std::int64_t count = 0;
    for (int w = 0; w < 7; ++w)
        if (weekdayMask & (1u << w))
            count += m_before[w][hi] - m_before[w][lo];
    return count;
}

} // namespace quorvel
