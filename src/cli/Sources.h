#pragma once

#include "cli/CalcBatch.h"
#include "date/CountCriteria.h"
#include "date/TDate.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::cli {

// Where the command line gets what the window would use: the user's stored count criteria and
// the marked holidays of the holiday table in `dbDir`.
CountCriteria storedCountCriteria();
// The calculation cautions the user has not switched off.
CautionNotes storedCautionNotes();
// Nullopt, with the reason already on `err`, when the table could not be read whole.
std::optional<std::vector<TDate>> storedHolidays(const std::string& dbDir, std::ostream& err);

} // namespace quorvel::cli
