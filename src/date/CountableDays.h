#pragma once

#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "date/MarkedWeekdays.h"
#include "date/TDate.h"
#include "date/WeekdayCount.h"

#include <cstdint>

namespace quorvel {

// The days between two dates (either order) that count under the criteria: included weekday,
// not a marked holiday when `hol` is 0, the earlier end only when `early` is 1 and the later
// only when `late` is 1. Never negative; at most 820808 inside the supported range. Costs a
// few multiplications and, with `hol` 0, one countMarked, whatever the span.
std::int64_t countableDays(TDate a, TDate b, const CountCriteria& criteria,
                           const HolidaySet& holidays);

// The same count with the criteria's tables built once, for counting many spans.
class CountableDays {
public:
    // Asked: each count asks `holidays`, which must outlive this. Copied: the marked days that
    // matter are copied at construction (MarkedWeekdays), which pays off over many counts.
    enum class MarkedDays { Asked, Copied };

    CountableDays(const CountCriteria& criteria, const HolidaySet& holidays,
                  MarkedDays marked = MarkedDays::Asked);

    // Inline: a batch counts one span a line.
    std::int64_t between(TDate a, TDate b) const {
        // Leaving out an end is the same as counting from the day after it (or up to the day
        // before), so the weekday count, the end exclusions and the holiday subtraction reduce
        // to one count of good days over [first, end), which is empty when both ends of a
        // one-day span go. The ends come from a selection and a subtraction: std::min and
        // std::max compile to a branch that dates in random order mispredict.
        const std::uint64_t earlier = a.julian() < b.julian() ? a.julian() : b.julian();
        const std::uint64_t later = std::uint64_t{a.julian()} + b.julian() - earlier;
        const std::uint64_t first = earlier + m_firstShift;
        const std::uint64_t end = later + m_endShift;
        if (end <= first)
            return 0;
        if (m_allCount)
            return static_cast<std::int64_t>(end - first);
        // Now first < end <= 2^32.
        const std::int64_t weekdays =
            m_weekdays.between(static_cast<std::int64_t>(first), static_cast<std::int64_t>(end));
        if (!m_excludeMarked)
            return weekdays;
        if (m_holidays == nullptr)
            return weekdays - m_copied.between(first, end);
        // No marked date has day number 0, which only the invalid date's span can reach.
        const TDate from(static_cast<std::uint32_t>(first > 0 ? first : 1));
        return weekdays -
               m_holidays->countMarked(from, TDate(static_cast<std::uint32_t>(end - 1)), m_mask);
    }

private:
    std::uint8_t m_mask; // bit (isoNumber - 1) for each counted weekday
    bool m_allCount;
    bool m_excludeMarked;
    std::uint32_t m_firstShift; // 1 when the earlier date is left out
    std::uint32_t m_endShift;   // 1 when the later date counts
    WeekdayCount m_weekdays;
    const HolidaySet* m_holidays; // null when the marked days were copied
    MarkedWeekdays m_copied;
};

} // namespace quorvel
