#pragma once

#include "cli/Commands.h"
#include "date/CountCriteria.h"
#include "date/TDate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace quorvel::cli {

// The options calc and count share.
struct CommonOptions {
    std::optional<std::string> days, hol, early, late, skip;
    std::optional<std::string> weekend;   // the other way of giving `days`
    std::vector<std::string> holidays;    // the --holiday words, unread
    std::optional<std::string> delimiter; // of a CSV batch, unread
    std::string dbDir;                    // --db-dir; empty: the usual place (HolidayTable)
    bool batch = false;
    bool csv = false;     // the batch is RFC 4180 CSV with a header row
    bool json = false;    // one JSON document; JSON Lines with --batch
    bool explain = false; // why the count is what it is, after the answer

    // Binds the options to these fields; --config-dir with them.
    void addTo(CLI::App& app);

    // The usage problem of options that cannot go together as criteria (--days and --weekend).
    std::optional<std::string> criteriaUsageProblem() const;
    // Puts the command line's criteria over `criteria` and refreshes it; the refusal text when
    // one is malformed.
    std::optional<std::string> applyCriteria(CountCriteria& criteria) const;
};

// Why --csv and the column options cannot go together as given: --csv needs --batch and not
// --json, the column options and --delimiter need --csv, and --delimiter names one.
std::optional<std::string> csvOptionsProblem(const CommonOptions& options, bool columnsGiven);

// The help both commands share: the criteria, --holiday, the range and the batch rules.
extern const char* const SharedHelp;

// The date an option (or, with a null `option`, an argument) names, in any form readDateText
// reads; the refusal text when it is no date in range, naming the forms wanted when it has
// none of them.
std::optional<std::string> dateOption(const char* option, const std::string& value, TDate& date);
// A date of a batch line or CSV field as dateOption reads it; the invalid date when none.
TDate readDate(std::string_view text);

} // namespace quorvel::cli
