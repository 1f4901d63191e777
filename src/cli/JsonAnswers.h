#pragma once

#include "cli/JsonDocument.h"
#include "date/CountCriteria.h"

namespace quorvel::cli {

// The criteria an answer was reckoned under, in their stored forms: "days" Monday first, the
// flags 0 or 1, "skip" 0, 1 or 2.
void writeCriteria(JsonDocument& json, const CountCriteria& criteria);

} // namespace quorvel::cli
