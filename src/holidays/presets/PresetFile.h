#pragma once

#include "holidays/presets/HolidayPreset.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// A set's file is text, one definition a line: `YEARS RULE = DESCRIPTION`, for example
//   1971-  weekday third monday february = Washington's Birthday
//   1960-  date 07-04 observed           = Independence Day
// YEARS is `1971-1977`, `1978-` (through 3999) or one year. RULE is `date MM-DD` with
// `observed` (Saturday to Friday, Sunday to Monday), `sunday-monday`, `sunday-saturday`,
// `weekend-monday`, `sunday-next-free` or `next-working-day`; `weekday first..fourth
// or last WEEKDAY MONTH` or `weekday WEEKDAY on-or-after|on-or-before MM-DD` in English, lower
// case; `good-friday`, `easter`, `easter +N` / `easter -N` (days from Easter Sunday),
// `easter-monday`, `victoria-day` or `between-holidays` (a day between two holidays). A trailing
// `substitute` moves a Saturday or Sunday holiday of the table's rules to the next weekday no other
// holiday holds. `title TEXT` names the set; `#` starts a comment line.
struct PresetParse {
    std::optional<HolidayPreset> preset;
    std::string problem; // when there is none: "line 12: unknown rule 'fifth'"
};

// Reads the set called `name` for an `include NAME` line.
using PresetIncluder = std::function<PresetParse(std::string_view name)>;

// Reads the set `name` from its file's text. Every definition is checked here, so that adding
// a set never stops half-way over a fault of its file. `country NAME` and `subdivision NAME`
// say where the set applies; `include NAME` takes in another set's holidays at that place.
PresetParse parsePreset(std::string name, std::string_view text,
                        const PresetIncluder& include = {});

} // namespace quorvel
