#pragma once

#include "cli/CalcBatch.h"
#include "date/CountCriteria.h"
#include "holidays/expansion/HolidayCalendar.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace quorvel::cli {

// Where the command line gets what the window would use: the user's stored count criteria and
// the marked holidays of the holiday table in `dbDir`.
// The stored criteria, or why the settings store cannot be read ("<file>: <reason>", a damaged
// store is never read in part).
std::optional<CountCriteria> storedCountCriteria(std::string& problem);
// The calculation cautions the user has not switched off.
CautionNotes storedCautionNotes();
// Loads the table's holidays into `calendar` as the window loads them; false, with the reason
// already on `err`, when the table could not be read whole.
bool loadStoredHolidays(const std::string& dbDir, HolidayCalendar& calendar, std::ostream& err);

} // namespace quorvel::cli
