#pragma once

#include "holidays/rules/YearRange.h"

#include <functional>
#include <string>

namespace quorvel::cli {

struct CommandIo;

// One `holidays export` or `holidays import`, its options checked.
struct ExchangeQuery {
    std::string file; // "-": standard output for export, standard input for import
    YearRange years;
    std::string dbDir; // empty: the usual place
    bool dryRun = false;
};
using ExchangeRun = std::function<int(const ExchangeQuery& query, CommandIo io)>;

// The holiday table to and from iCalendar files. libical (and the ICU it loads) is needed only
// here, so the program keeps this in a library of its own.
struct IcsExchange {
    ExchangeRun exportFile;
    ExchangeRun importFile;
};

} // namespace quorvel::cli
