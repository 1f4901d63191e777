#pragma once

#include "holidays/presets/HolidayPreset.h"
#include "holidays/storage/HolidayRow.h"

#include <string>
#include <vector>

namespace quorvel {

struct PresetRows {
    std::vector<HolidayRow> rows; // in the set's order
    std::string problem;          // a definition marking refuses: "line 7: <message>"
};

// The table rows that add `preset` for the calendar years `years`, made as marking makes them:
// a holiday belongs to the years its marked date falls in (New Year's Day 2028 observed on
// Friday 31 December 2027 is one of 2027's), so each entry of a table rule is one recurring
// definition over the years whose marked dates are inside, based on its date in the first of
// them, and each other entry a single holiday for each date inside. Every row
// passes marking's checks first; dates outside 14 September 1752 .. 31 December 3999 are left
// out, as a load would leave them.
PresetRows presetRows(const HolidayPreset& preset, YearRange years);

} // namespace quorvel
