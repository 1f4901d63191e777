#pragma once

#include "date/TDate.h"

#include <optional>
#include <string>

namespace quorvel {

// What a screen reader says of a calendar view, built from the side's month and selection and
// the selected day's holiday (its description; empty for an unnamed one).

// The selected day: "Wednesday 17 March 2027, holiday: St Patrick's Day"; "no date selected"
// for an invalid `selected`.
std::string spokenSelectedDay(TDate selected, const std::optional<std::string>& holiday);

// The shown month, then the selected day and its ISO date, which scripts read from the end:
// "March 2027, selected Wednesday 17 March 2027, holiday: St Patrick's Day, 2027-03-17", or
// "March 2027, no date selected".
std::string spokenViewDescription(TDate month, TDate selected,
                                  const std::optional<std::string>& holiday);

} // namespace quorvel
