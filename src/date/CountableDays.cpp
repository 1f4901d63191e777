#include "date/CountableDays.h"

#include <algorithm>

namespace quorvel {

CountableDays::CountableDays(const CountCriteria& criteria, const HolidaySet& holidays)
    : m_early(criteria.early), m_late(criteria.late), m_allCount(criteria.allCount == 1),
      m_counter(criteria, holidays) {}

// Leaving out an end is the same as counting from the day after it (or up to the day before),
// so the weekday count, the end exclusions and the holiday subtraction reduce to one count of
// good days over the narrowed span, which is empty when both ends of a one-day span go.
std::int64_t CountableDays::between(TDate a, TDate b) const {
    const std::int64_t earliest = std::min(a, b).julian();
    const std::int64_t latest = std::max(a, b).julian();
    const std::int64_t first = m_early == 1 ? earliest : earliest + 1;
    const std::int64_t last = m_late == 1 ? latest : latest - 1;
    if (m_allCount)
        return std::max<std::int64_t>(0, last - first + 1);
    return m_counter.goodBetween(first, last);
}

std::int64_t countableDays(TDate a, TDate b, const CountCriteria& criteria,
                           const HolidaySet& holidays) {
    return CountableDays(criteria, holidays).between(a, b);
}

} // namespace quorvel
