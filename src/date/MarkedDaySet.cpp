#include "date/MarkedDaySet.h"

#include <algorithm>

namespace quorvel {
namespace {

constexpr std::uint64_t EveryWeek = 0x0002040810204081ull; // bits 0, 7, 14, .., 49

// Without a popcount instruction in the baseline target, std::popcount is a library call;
// the SWAR form stays inline.
constexpr int bitCount(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

} // namespace

constinit const std::array<MarkedDaySet::Selection, 128> MarkedDaySet::Selections = [] {
    std::array<Selection, 128> selections{};
    for (std::uint32_t mask = 0; mask < 128; ++mask) {
        for (std::size_t w = 0; w < 7; ++w)
            selections[mask].keep[w] = (mask >> w) & 1u ? ~std::uint32_t{0} : 0;
        selections[mask].pattern = mask * EveryWeek;
    }
    return selections;
}();

void MarkedDaySet::assign(const std::vector<TDate>& dates) {
    m_days.clear();
    m_days.reserve(dates.size());
    for (TDate d : dates)
        if (d.isValid())
            m_days.push_back(d.julian());
    if (!std::is_sorted(m_days.begin(), m_days.end())) // a load hands them over sorted
        std::sort(m_days.begin(), m_days.end());
    m_days.erase(std::unique(m_days.begin(), m_days.end()), m_days.end());
    rebuildIndex();
}

bool MarkedDaySet::insert(TDate d) {
    if (!d.isValid())
        return false;
    const auto at = m_days.begin() + static_cast<std::ptrdiff_t>(lowerIndex(d.julian()));
    if (at != m_days.end() && *at == d.julian())
        return false;
    m_days.insert(at, d.julian());
    rebuildIndex();
    return true;
}

bool MarkedDaySet::erase(TDate d) {
    const auto at = m_days.begin() + static_cast<std::ptrdiff_t>(lowerIndex(d.julian()));
    if (at == m_days.end() || *at != d.julian())
        return false;
    m_days.erase(at);
    rebuildIndex();
    return true;
}

void MarkedDaySet::clear() {
    m_days.clear();
    rebuildIndex();
}

void MarkedDaySet::rebuildIndex() {
    m_blocks.clear();
    m_total = {};
    m_base = 0;
    if (m_days.empty())
        return;
    m_base = m_days.front() - m_days.front() % 7; // day number 0 mod 7 is a Monday
    const std::int64_t span = m_days.back() - m_base + 1;
    m_blocks.resize(static_cast<std::size_t>((span + BlockDays - 1) / BlockDays));
    for (std::uint32_t day : m_days) {
        const std::int64_t offset = day - m_base;
        m_blocks[static_cast<std::size_t>(offset / BlockDays)].bits |= std::uint64_t{1}
                                                                       << (offset % BlockDays);
    }
    WeekdayCounts running{};
    for (Block& block : m_blocks) {
        block.before = running;
        for (std::size_t w = 0; w < 7; ++w) {
            running[w] += static_cast<std::uint32_t>(bitCount(block.bits & (EveryWeek << w)));
        }
    }
    m_total = running;
}

std::size_t MarkedDaySet::lowerIndex(std::uint32_t julian) const {
    return static_cast<std::size_t>(std::lower_bound(m_days.begin(), m_days.end(), julian) -
                                    m_days.begin());
}

bool MarkedDaySet::isMarked(TDate d) const {
    const std::int64_t offset = static_cast<std::int64_t>(d.julian()) - m_base;
    if (m_blocks.empty() || offset < 0 ||
        offset >= static_cast<std::int64_t>(m_blocks.size()) * BlockDays)
        return false;
    return (m_blocks[static_cast<std::size_t>(offset / BlockDays)].bits >> (offset % BlockDays)) &
           1u;
}

TDate MarkedDaySet::nextMarked(TDate from) const {
    const std::size_t i = lowerIndex(from.julian());
    return i < m_days.size() ? TDate(m_days[i]) : TDate();
}

std::int64_t MarkedDaySet::rank(std::int64_t julian, const Selection& selection) const {
    const std::int64_t offset = julian - m_base;
    if (offset <= 0)
        return 0;
    const std::int64_t block = offset / BlockDays;
    const bool inside = block < static_cast<std::int64_t>(m_blocks.size());
    const WeekdayCounts& counts =
        inside ? m_blocks[static_cast<std::size_t>(block)].before : m_total;
    std::uint32_t sum = 0;
    for (std::size_t w = 0; w < counts.size(); ++w)
        sum += counts[w] & selection.keep[w];
    if (inside) {
        const std::uint64_t below = (std::uint64_t{1} << (offset % BlockDays)) - 1;
        sum += static_cast<std::uint32_t>(
            bitCount(m_blocks[static_cast<std::size_t>(block)].bits & selection.pattern & below));
    }
    return sum;
}

std::int64_t MarkedDaySet::countMarked(TDate first, TDate last, std::uint8_t weekdayMask) const {
    if (last < first || m_blocks.empty())
        return 0;
    const Selection& selection = Selections[weekdayMask & 0x7Fu];
    return rank(std::int64_t{last.julian()} + 1, selection) - rank(first.julian(), selection);
}

} // namespace quorvel
