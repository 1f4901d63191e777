#pragma once

#include "date/DateConventions.h"

#include <functional>
#include <string>

namespace quorvel {

// How this run writes and reads dates beyond the twelve fixed formats: the order an ambiguous
// all-digit date is read in and the locale's own short and long forms (as date patterns, with
// four-digit years). The defaults are a US user's.
struct DateTextConventions {
    DateOrder order = DateOrder::Mdy;
    std::string shortPattern = "M/d/yyyy";
    std::string longPattern = "dddd, MMMM d, yyyy";

    // The run's conventions: set at start-up, or worked out by `source` when first asked for
    // (the command line knows where its settings are only once its options are read).
    static const DateTextConventions& current();
    static void setCurrent(DateTextConventions conventions);
    static void setSource(std::function<DateTextConventions()> source);
};

} // namespace quorvel
