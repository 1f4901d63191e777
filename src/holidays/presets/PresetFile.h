#pragma once

#include "holidays/presets/HolidayPreset.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A set's file is text, one definition a line: `YEARS RULE = DESCRIPTION`, for example
//   1971-  weekday third monday february = Washington's Birthday
//   1960-  date 07-04 observed           = Independence Day
// YEARS is `1971-1977`, `1978-` (through 3999) or one year. RULE is `date MM-DD` with
// `observed` (Saturday to Friday, Sunday to Monday) or `sunday-monday`; `weekday first..fourth
// or last WEEKDAY MONTH` in English, lower case; `good-friday`, `easter`, `easter-monday` or
// `victoria-day`. `title TEXT` names the set; `#` starts a comment line.
struct PresetParse {
    std::optional<HolidayPreset> preset;
    std::string problem; // when there is none: "line 12: unknown rule 'fifth'"
};

// Reads the set `name` from its file's text. Every definition is checked here, so that adding
// a set never stops half-way over a fault of its file.
PresetParse parsePreset(std::string name, std::string_view text);

} // namespace quorvel
