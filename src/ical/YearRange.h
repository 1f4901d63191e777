#pragma once

#include "holidays/rules/YearRange.h"

namespace quorvel::ical {

// The years and the dry-run switch are the holiday table's own; the calendar exchange names
// them here.
using quorvel::defaultYears;
using quorvel::DryRun;
using quorvel::FirstSupportedYear;
using quorvel::LastSupportedYear;
using quorvel::YearRange;

} // namespace quorvel::ical
