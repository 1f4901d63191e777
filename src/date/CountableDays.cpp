#include "date/CountableDays.h"

namespace quorvel {

CountableDays::CountableDays(const CountCriteria& criteria, const HolidaySet& holidays,
                             MarkedDays marked)
    : m_mask(static_cast<std::uint8_t>(criteria.weekdayMask() & 0x7Fu)),
      m_allCount(criteria.allCount == 1), m_excludeMarked(criteria.hol == 0),
      m_firstShift(criteria.early == 1 ? 0 : 1), m_endShift(criteria.late == 1 ? 1 : 0),
      m_weekdays(m_mask), m_holidays(marked == MarkedDays::Asked ? &holidays : nullptr) {
    if (marked == MarkedDays::Copied && m_excludeMarked && !m_allCount)
        m_copied = MarkedWeekdays(holidays, m_mask);
}

std::int64_t countableDays(TDate a, TDate b, const CountCriteria& criteria,
                           const HolidaySet& holidays) {
    return CountableDays(criteria, holidays).between(a, b);
}

} // namespace quorvel
