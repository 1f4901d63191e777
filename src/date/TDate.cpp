#include "date/TDate.h"

namespace quorvel {

const std::array<const char*, 12> MonthNames{"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
const std::array<const char*, 12> MonthAbbrevs{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

const char* monthName(int month) {
    return month >= 1 && month <= 12 ? MonthNames[month - 1] : nullptr;
}

const char* weekdayName(Weekday day) {
    return DayNames[static_cast<std::size_t>(sundayFirstIndex(day))];
}

} // namespace quorvel
