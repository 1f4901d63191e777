#include "dialogs/GoToDate.h"

#include "text/CInteger.h"

#include <algorithm>

namespace quorvel {

bool holdsOnlyDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<TDate> goToDate(std::string_view month, std::string_view day, std::string_view year) {
    const int m = cStyleInteger(month);
    const int d = cStyleInteger(day);
    const int y = cStyleInteger(year);
    if (!isDateInRange(y, m, d))
        return std::nullopt;
    return TDate(d, m, y);
}

} // namespace quorvel
