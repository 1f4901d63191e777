#include "holidays/DayArray.h"

#include <algorithm>

namespace quorvel {

bool isSupportedDay(const Day& day) {
    // Checking the year first keeps the date type's two-digit-year reading out of the set.
    return day.year >= 1752 && day.year <= 3999 && isDateInRange(day.year, day.month, day.day);
}

std::size_t DayArray::indexOf(TDate date) const {
    const auto& numbers = m_marked.dayNumbers();
    return static_cast<std::size_t>(
        std::lower_bound(numbers.begin(), numbers.end(), date.julian()) - numbers.begin());
}

const Day* DayArray::find(TDate date) const {
    if (!date.isValid())
        return nullptr;
    const std::size_t i = indexOf(date);
    const auto& numbers = m_marked.dayNumbers();
    return i < numbers.size() && numbers[i] == date.julian() ? &m_days[i] : nullptr;
}

bool DayArray::insert(const Day& day) {
    if (!isSupportedDay(day))
        return false;
    const TDate date = day.date();
    const std::size_t i = indexOf(date);
    if (!m_marked.insert(date))
        return false;
    m_days.insert(m_days.begin() + static_cast<std::ptrdiff_t>(i), day);
    return true;
}

bool DayArray::remove(TDate date) {
    if (find(date) == nullptr)
        return false;
    const std::size_t i = indexOf(date);
    m_marked.erase(date);
    m_days.erase(m_days.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
}

void DayArray::clear() {
    m_days.clear();
    m_marked.clear();
}

void DayArray::assign(std::vector<Day> days) {
    std::erase_if(days, [](const Day& d) { return !isSupportedDay(d); });
    const auto outOfOrder = [](const Day& a, const Day& b) { return !(a < b); };
    if (std::adjacent_find(days.begin(), days.end(), outOfOrder) != days.end()) {
        std::stable_sort(days.begin(), days.end());
        days.erase(std::unique(days.begin(), days.end()), days.end());
    }
    std::vector<TDate> dates;
    dates.reserve(days.size());
    for (const Day& d : days)
        dates.push_back(d.date());
    m_days = std::move(days);
    m_marked.assign(std::move(dates));
}

} // namespace quorvel
