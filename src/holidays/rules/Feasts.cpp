#include "holidays/rules/Feasts.h"

#include "date/TDate.h"

namespace quorvel {

MonthDay VictoriaDayDate(int year) {
    // Gregorian weekdays repeat every 400 years (146097 days = 20871 weeks), so any year maps
    // onto one of 2000..2399, which the date type holds without its two-digit-year reading.
    const auto cycleYear = static_cast<int>(2000 + floorMod(year, 400));
    TDate d(25, 5, cycleYear);
    for (int step = 0; step < 7; ++step) {
        d = d - 1;
        if (d.weekday() == Weekday::Monday)
            break;
    }
    return {5, d.day()};
}

std::optional<MonthDay> feastDate(RecurType kind, int year) {
    switch (kind) {
    case RecurType::GoodFriday:
        return GoodFridayDate(year);
    case RecurType::Easter:
        return EasterDate(year);
    case RecurType::VictoriaDay:
        return VictoriaDayDate(year);
    default:
        return std::nullopt;
    }
}

} // namespace quorvel
