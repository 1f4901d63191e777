#pragma once

#include "holidays/storage/HolidayRow.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A stored definition's rule as `holidays add` is told it: the rule's name and the options it
// was given, in the words of RuleNames.h. Description, base date and years are the row's own.
struct DefinitionWords {
    bool recurring = false;
    std::string_view rule;         // empty for a single holiday
    std::string_view shift;        // empty: no shift
    bool lastWeek = false;         // same-week-day
    std::optional<int> easterDays; // easter-days; none without a real base date
    std::string anchor;            // the weekday rules: "MM-DD" of the base date
    std::string_view weekday;      // the weekday rules; empty when the row names none
    bool substitute = false;
};

// Rows written elsewhere may hold a rule code that is no kind: it marks the base month and day
// every year, as an unshifted same-date rule does, and is named so.
DefinitionWords definitionWords(const HolidayRow& row);

} // namespace quorvel
