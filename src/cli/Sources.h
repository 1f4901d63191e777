#pragma once

#include "date/CountCriteria.h"
#include "date/TDate.h"

#include <string>
#include <vector>

namespace quorvel::cli {

// Where the command line gets what the window would use: the user's stored count criteria and
// the marked holidays of the holiday table in `dbDir`.
CountCriteria storedCountCriteria();
std::vector<TDate> storedHolidays(const std::string& dbDir = ".");

} // namespace quorvel::cli
