#pragma once

#include "date/CountCriteria.h"
#include "date/DayCounter.h"
#include "date/HolidaySet.h"
#include "date/TDate.h"

#include <cstdint>

namespace quorvel {

// The days between two dates (either order) that count under the criteria: included weekday,
// not a marked holiday when `hol` is 0, the earlier end only when `early` is 1 and the later
// only when `late` is 1. Never negative; at most 820808 inside the supported range. Costs a
// few divisions and, with `hol` 0, one countMarked, whatever the span.
std::int64_t countableDays(TDate a, TDate b, const CountCriteria& criteria,
                           const HolidaySet& holidays);

// The same count with the criteria's tables built once, for counting many spans. Keeps a
// reference to `holidays`, which must outlive it.
class CountableDays {
public:
    CountableDays(const CountCriteria& criteria, const HolidaySet& holidays);

    std::int64_t between(TDate a, TDate b) const;

private:
    std::int32_t m_early;
    std::int32_t m_late;
    bool m_allCount;
    DayCounter m_counter;
};

} // namespace quorvel
