#pragma once

#include "date/CountCriteria.h"
#include "date/MarkedDaySet.h"
#include "date/TDate.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// Dates in tests read year first, as ISO does.
constexpr TDate ymd(int year, int month, int day) {
    return TDate(day, month, year);
}

// days: seven '0'/'1', Monday first; skip: 0 none, 1 Sat/Sun/holiday, 2 Sun/holiday.
inline CountCriteria criteria(std::string_view days, int hol, int early, int late, int skip = 0) {
    CountCriteria c;
    c.setDaysText(days);
    c.hol = hol;
    c.early = early;
    c.late = late;
    c.setSkipCode(skip);
    c.refresh();
    return c;
}

inline MarkedDaySet marked(std::initializer_list<TDate> dates) {
    return MarkedDaySet(std::vector<TDate>(dates));
}

} // namespace quorvel::testing
