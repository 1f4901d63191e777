#pragma once

// For this folder's .cpp files only: it brings in libical.

#include "ical/IcalDate.h"
#include "ical/IcsEvent.h"

#include <vector>

namespace quorvel::ical {

enum class RuleExpansion {
    Done,
    OutOfBudget,
    Unexpandable, // libical refuses the rule, or it cannot be followed past libical's years
};

// The occurrences of one RRULE with its DTSTART `start` that begin on or before `to`,
// appended to `starts` in ascending order (those before `from` may be left out unless a COUNT
// must count them). libical's iterator ends every rule in 2582; the years after that are
// reached by restarting the rule in its own phase 400, 800 or 1200 years earlier, where the
// Gregorian calendar repeats itself day for day and weekday for weekday, and moving the dates
// found back up by as many years.
RuleExpansion expandRule(const icalrecurrencetype& rule, TDate start, TDate from, TDate to,
                         StepBudget& budget, std::vector<IcsDay>& starts);

// The last year libical's recurrence iterator reaches.
inline constexpr int LibicalLastYear = 2582;

} // namespace quorvel::ical
