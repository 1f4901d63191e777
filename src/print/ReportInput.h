#pragma once

#include "date/CountCriteria.h"
#include "date/TDate.h"
#include "print/LastAction.h"

#include <optional>
#include <string>
#include <vector>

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

    // The command line's additions; the window's report has neither.
    // A calculation's result rolled to a working day: the way it went ("following" or
    // "preceding") and the working day.
    struct Roll {
        std::string way;
        TDate date;
        bool moved = true;
    };
    std::optional<Roll> roll{};
    // How the count was reached, a line each, for the block after the report's own lines.
    std::vector<std::string> explanation{};
};

} // namespace quorvel
