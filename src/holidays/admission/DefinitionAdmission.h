#pragma once

#include "holidays/storage/HolidayRow.h"

#include <vector>

namespace quorvel {

// Which of a list of new definitions a table takes, as marking them one by one in the window
// would: marking starts from a date that is not marked yet, so a definition is left out when
// its base date is stored, or marked by a stored definition or by a recurring one taken
// before it. Recurring definitions are weighed first, in the list's order, then the single
// ones against the table and the recurring ones taken.
struct Admission {
    std::vector<HolidayRow> stored;         // the table's rows, in key order
    std::vector<HolidayRow> toAdd;          // the recurring ones taken, then the single ones
    std::vector<HolidayRow> alreadyDefined; // those left out, recurring ones first
};

// Fills `admission`; an error, with `admission` incomplete, when the table could not be read.
StoreStatus admitDefinitions(HolidayRows& table, const std::vector<HolidayRow>& candidates,
                             Admission& admission);

} // namespace quorvel
