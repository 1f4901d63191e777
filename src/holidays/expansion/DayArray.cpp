#include "holidays/expansion/DayArray.h"

#include <algorithm>

namespace quorvel {

bool isSupportedDay(const Day& day) {
    // Checking the year first keeps the date type's two-digit-year reading out of the set.
    return day.year >= FirstSupportedYear && day.year <= LastSupportedYear &&
           isDateInRange(day.year, day.month, day.day);
}

std::size_t DayArray::indexOf(TDate date) const {
    const auto& numbers = m_marked.dayNumbers();
    return static_cast<std::size_t>(
        std::lower_bound(numbers.begin(), numbers.end(), date.julian()) - numbers.begin());
}

Day DayArray::at(std::size_t i) const {
    const Entry& entry = m_entries[i];
    const TDate::Civil civil = TDate(m_marked.dayNumbers()[i]).civil();
    Day day;
    day.year = civil.year;
    day.baseYear = entry.baseYear;
    day.month = civil.month;
    day.baseMonth = entry.baseMonth;
    day.day = civil.day;
    day.baseDay = entry.baseDay;
    day.description = m_descriptions[entry.description];
    return day;
}

std::optional<Day> DayArray::find(TDate date) const {
    if (!date.isValid())
        return std::nullopt;
    const std::size_t i = indexOf(date);
    const auto& numbers = m_marked.dayNumbers();
    if (i < numbers.size() && numbers[i] == date.julian())
        return at(i);
    return std::nullopt;
}

bool DayArray::insert(const Day& day) {
    if (!isSupportedDay(day))
        return false;
    const TDate date = day.date();
    const std::size_t i = indexOf(date);
    if (!m_marked.insert(date))
        return false;
    m_descriptions.push_back(day.description);
    const Entry entry{day.baseYear, day.baseMonth, day.baseDay,
                      static_cast<std::uint32_t>(m_descriptions.size() - 1)};
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(i), entry);
    setBit(date, true);
    return true;
}

std::size_t DayArray::insertAll(const std::vector<Day>& days) {
    std::vector<std::size_t> order;
    order.reserve(days.size());
    for (std::size_t i = 0; i < days.size(); ++i)
        if (isSupportedDay(days[i]) && !isMarked(days[i].date()))
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return days[a] < days[b]; });
    order.erase(std::unique(order.begin(), order.end(),
                            [&](std::size_t a, std::size_t b) { return days[a] == days[b]; }),
                order.end());
    if (order.empty())
        return 0;

    // One merge of two ascending runs, then the index is built once.
    const auto& numbers = m_marked.dayNumbers();
    std::vector<TDate> dates;
    std::vector<Entry> entries;
    dates.reserve(numbers.size() + order.size());
    entries.reserve(numbers.size() + order.size());
    std::size_t kept = 0;
    for (const std::size_t i : order) {
        const Day& d = days[i];
        const TDate date = d.date();
        for (; kept < numbers.size() && numbers[kept] < date.julian(); ++kept) {
            dates.emplace_back(numbers[kept]);
            entries.push_back(m_entries[kept]);
        }
        m_descriptions.push_back(d.description);
        dates.push_back(date);
        entries.push_back({d.baseYear, d.baseMonth, d.baseDay,
                           static_cast<std::uint32_t>(m_descriptions.size() - 1)});
        setBit(date, true);
    }
    for (; kept < numbers.size(); ++kept) {
        dates.emplace_back(numbers[kept]);
        entries.push_back(m_entries[kept]);
    }
    m_marked.assign(dates);
    m_entries = std::move(entries);
    return order.size();
}

bool DayArray::remove(TDate date) {
    const std::size_t i = indexOf(date);
    if (!m_marked.erase(date))
        return false;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
    setBit(date, false);
    return true;
}

void DayArray::clear() {
    clearBits();
    m_marked.clear();
    m_entries.clear();
    m_descriptions.clear();
}

void DayArray::clearBits() {
    // Only the marked dates' bits are set: unsetting those is much cheaper than zeroing the
    // whole span at every load.
    for (const auto number : m_marked.dayNumbers())
        setBit(TDate(number), false);
}

void DayArray::setBit(TDate date, bool marked) {
    const std::uint32_t bit = date.julian() - EarliestDate.julian();
    const std::uint64_t mask = std::uint64_t{1} << (bit & 63u);
    if (marked)
        m_bits[bit >> 6] |= mask;
    else
        m_bits[bit >> 6] &= ~mask;
}

void DayArray::assign(const std::vector<Day>& days) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < days.size(); ++i)
        if (isSupportedDay(days[i]))
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return days[a] < days[b]; });
    order.erase(std::unique(order.begin(), order.end(),
                            [&](std::size_t a, std::size_t b) { return days[a] == days[b]; }),
                order.end());

    std::vector<TDate> dates;
    std::vector<Entry> entries;
    std::vector<Description> descriptions;
    for (const std::size_t i : order) {
        const Day& d = days[i];
        dates.push_back(d.date());
        entries.push_back(
            {d.baseYear, d.baseMonth, d.baseDay, static_cast<std::uint32_t>(descriptions.size())});
        descriptions.push_back(d.description);
    }
    assignSorted(std::move(dates), std::move(entries), std::move(descriptions));
}

void DayArray::assignSorted(std::vector<TDate> dates, std::vector<Entry> entries,
                            std::vector<Description> descriptions) {
    bool wellFormed = dates.size() == entries.size();
    for (std::size_t i = 0; wellFormed && i < dates.size(); ++i)
        wellFormed = isInRange(dates[i]) && (i == 0 || dates[i - 1] < dates[i]) &&
                     entries[i].description < descriptions.size();
    if (!wellFormed) {
        // The entries cannot be trusted to line up with the dates; none are kept.
        clear();
        return;
    }
    clearBits();
    for (const TDate d : dates)
        setBit(d, true);
    m_marked.assign(dates);
    m_entries = std::move(entries);
    m_descriptions = std::move(descriptions);
}

} // namespace quorvel
