#include "dialogs/GoToDate.h"

#include "date/DecimalDigits.h"
#include "text/CInteger.h"

#include <algorithm>

namespace quorvel {

bool holdsOnlyDigits(std::string_view text) {
    return isAllDigits(text);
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
