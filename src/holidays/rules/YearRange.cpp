#include "holidays/rules/YearRange.h"

#include "platform/Clock.h"

namespace quorvel {

YearRange defaultYears() {
    const int year = std::clamp(clock::today().year, FirstSupportedYear, LastSupportedYear);
    return {year, std::min(year + 10, LastSupportedYear)};
}

} // namespace quorvel
