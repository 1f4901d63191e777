#pragma once

#include "date/TDate.h"
#include "holidays/rules/RecurrenceRules.h"

#include <cstdint>
#include <optional>

namespace quorvel {

struct MonthDay {
    int month; // [1, 12]
    int day;   // [1, 31]

    friend constexpr bool operator==(MonthDay, MonthDay) = default;
};

// x mod m in [0, m - 1] for either sign of x (m > 0).
constexpr std::int64_t floorMod(std::int64_t x, std::int64_t m) {
    const std::int64_t r = x % m;
    return r < 0 ? r + m : r;
}

// Easter Sunday by golden number and epact: the Gregorian computus after 1752, the Julian one
// for 1752 and before (29 March 1752, which lies before the first Gregorian date). Any year;
// the arithmetic runs in 64 bits so no int year overflows.
constexpr MonthDay EasterDate(int year) {
    const std::int64_t y = year;
    const std::int64_t g = floorMod(y, 19) + 1; // golden number [1, 19]
    std::int64_t d = 0;                         // [0, 6]
    std::int64_t e = 0;                         // epact [0, 29]
    if (y > FirstSupportedYear) {
        d = floorMod(y + y / 4 - y / 100 + y / 400, 7);
        e = floorMod(
            3 - 11 * g + (y - 1600) / 100 - (y - 1600) / 400 - (((y - 1400) / 100) * 8) / 25, 30);
    } else {
        d = floorMod(y + y / 4 + 5, 7);
        e = floorMod(3 - 11 * g - 7, 30);
    }
    if (e == 29 || (e == 28 && g > 11))
        --e;
    const auto n = static_cast<int>(floorMod(4 - e - d, 7) + e + 1); // days after 21 March [1, 35]
    return n < 11 ? MonthDay{3, 21 + n} : MonthDay{4, n - 10};
}

// Two days before Easter Sunday: 20 March .. 23 April.
constexpr MonthDay GoodFridayDate(int year) {
    const MonthDay easter = EasterDate(year);
    if (easter.month == 4 && easter.day <= 2)
        return {3, 29 + easter.day};
    return {easter.month, easter.day - 2};
}

// The Monday before 25 May: 18..24 May.
MonthDay VictoriaDayDate(int year);

// Easter Sunday of `year` as a date (years the date type holds).
inline TDate easterSunday(int year) {
    const MonthDay easter = EasterDate(year);
    return TDate(easter.day, easter.month, year);
}

// The feast of a kind in `year`: Good Friday, Easter or Victoria Day; none for the other kinds.
std::optional<MonthDay> feastDate(RecurType kind, int year);

} // namespace quorvel
