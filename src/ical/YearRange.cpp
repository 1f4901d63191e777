#include "ical/YearRange.h"

#include "platform/Clock.h"

#include <algorithm>

namespace quorvel::ical {

YearRange defaultYears() {
    const int year = std::clamp(clock::today().year, FirstSupportedYear, LastSupportedYear);
    return {year, std::min(year + 10, LastSupportedYear)};
}

} // namespace quorvel::ical
