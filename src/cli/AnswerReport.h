#pragma once

#include "date/CalcValidation.h"
#include "date/CountCriteria.h"
#include "date/TDate.h"
#include "print/ReportInput.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel::cli {

// What the window's report reads after the same action there: a calculation started from the
// left view with its result selected in the right one...
ReportInput calculationReport(TDate start, PlusMinus direction, int unit,
                              std::string_view amountText, TDate result,
                              const CountCriteria& criteria);
// ...or the two dates selected in the left and right views and their result fields.
ReportInput selectedDatesReport(TDate left, TDate right, std::int64_t countable,
                                std::string actualText, int actualIndex,
                                const CountCriteria& criteria);

} // namespace quorvel::cli
