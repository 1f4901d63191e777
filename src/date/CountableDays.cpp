#include "date/CountableDays.h"

#include "date/DayCounter.h"

#include <algorithm>

namespace quorvel {

// Leaving out an end is the same as counting from the day after it (or up to the day before),
// so the weekday count, the end exclusions and the holiday subtraction reduce to one count of
// good days over the narrowed span, which is empty when both ends of a one-day span go.
std::int64_t countableDays(TDate a, TDate b, const CountCriteria& criteria,
                           const HolidaySet& holidays) {
    const std::int64_t earliest = std::min(a, b).julian();
    const std::int64_t latest = std::max(a, b).julian();
    const std::int64_t first = criteria.early == 1 ? earliest : earliest + 1;
    const std::int64_t last = criteria.late == 1 ? latest : latest - 1;
    if (criteria.allCount == 1)
        return std::max<std::int64_t>(0, last - first + 1);
    return DayCounter(criteria, holidays).goodBetween(first, last);
}

} // namespace quorvel
