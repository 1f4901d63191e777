#pragma once

#include "date/CalcEngine.h"
#include "date/WorkingDayRoll.h"

#include <optional>

namespace quorvel {

// What a calculation may do beyond moving by its unit: roll the result onto a working day,
// keep a month end a month end.
struct CalcOptions {
    std::optional<RollRequest> roll;
    MonthEnd monthEnd = MonthEnd::Clamp;
};

} // namespace quorvel
