#pragma once

#include "cli/JsonDocument.h"
#include "holidays/storage/HolidayRow.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// One stored definition as `holidays defs --json` writes it: description, recurring, base_date,
// from_year and thru_year, then the rule as `holidays add` takes it (recur, null for a single
// holiday, and the options given: shift, last_week, days, anchor, weekday, substitute).
void writeDefinitionJson(JsonDocument& json, const HolidayRow& row);

// The rows a document of that form asks to store, in its order, checked as `holidays add`
// checks its options; or the first fault, naming the definition and the field.
struct DefinitionsReading {
    std::vector<HolidayRow> rows;
    std::string error; // empty when read
};
DefinitionsReading readDefinitionsJson(std::string_view text);

// "definition 3, \"base_date\"": how a fault names the definition at `index` (from 0).
std::string definitionFault(std::size_t index, std::string_view key);

} // namespace quorvel::cli
