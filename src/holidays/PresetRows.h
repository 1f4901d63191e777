#pragma once

#include "holidays/HolidayPreset.h"
#include "holidays/HolidayRow.h"

#include <string>
#include <vector>

namespace quorvel {

struct PresetRows {
    std::vector<HolidayRow> rows; // in the set's order
    std::string problem;          // a definition marking refuses: "line 7: <message>"
};

// The table rows that add `preset` for the holidays of `years`, made as marking makes them:
// each entry of a table rule one recurring definition on its base date in the first of its
// years asked, each other entry a single holiday for each of its years asked. Every row
// passes marking's checks first; dates outside 14 September 1752 .. 31 December 3999 are left
// out, as a load would leave them.
PresetRows presetRows(const HolidayPreset& preset, YearRange years);

} // namespace quorvel
