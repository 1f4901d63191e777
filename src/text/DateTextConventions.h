#pragma once

#include "date/DateConventions.h"

#include <string>

namespace quorvel {

// How this run writes and reads dates beyond the twelve fixed formats: the order an ambiguous
// all-digit date is read in and the locale's own short and long forms (as date patterns, with
// four-digit years). The defaults are a US user's.
struct DateTextConventions {
    DateOrder order = DateOrder::Mdy;
    std::string shortPattern = "M/d/yyyy";
    std::string longPattern = "dddd, MMMM d, yyyy";

    // The run's conventions: set once at start-up, before any date is written or read.
    static const DateTextConventions& current();
    static void setCurrent(DateTextConventions conventions);
};

} // namespace quorvel
