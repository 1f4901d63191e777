#pragma once

#include "cli/JsonDocument.h"
#include "date/CountCriteria.h"

#include <string_view>

namespace quorvel::cli {

// The criteria an answer was reckoned under, in their stored forms: "days" Monday first, the
// flags 0 or 1, "skip" 0, 1 or 2.
void writeCriteria(JsonDocument& json, const CountCriteria& criteria);

// "actual": {"years":…,"months":…,"weeks":…,"days":…,"text":…}, the numbers those the text
// shows; the same object a batch line carries.
void writeActual(JsonDocument& json, std::string_view text);

} // namespace quorvel::cli
