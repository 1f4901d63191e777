#pragma once

#include "date/CountCriteria.h"
#include "date/TDate.h"
#include "print/LastAction.h"

#include <string>

namespace quorvel {

// What the report reads when it is printed: the views' selected dates and the result fields
// as they are then, the count criteria in force, and the last action.
struct ReportInput {
    TDate left;                // the left view's selected date
    TDate right;               // the right view's selected date
    std::string countableDays; // the Countable Days Between field, e.g. "10"
    std::string actualUnit;    // the Actual combo box's text, e.g. "Weeks Between"
    std::string actualText;    // the Actual field, e.g. "1 Wk, 3 Days"
    CountCriteria criteria;
    LastAction lastAction;
};

} // namespace quorvel
