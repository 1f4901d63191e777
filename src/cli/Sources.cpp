#include "cli/Sources.h"

namespace quorvel::cli {

// Until the settings store and the holiday table are connected: the defaults, no holidays.
CountCriteria storedCountCriteria() {
    CountCriteria criteria;
    criteria.refresh();
    return criteria;
}

std::vector<TDate> storedHolidays(const std::string&) {
    return {};
}

} // namespace quorvel::cli
