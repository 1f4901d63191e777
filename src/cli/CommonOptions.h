#pragma once

#include "cli/Commands.h"
#include "date/CountCriteria.h"
#include "date/TDate.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace quorvel::cli {

// The options calc and count share.
struct CommonOptions {
    std::optional<std::string> days, hol, early, late, skip;
    std::vector<std::string> holidays; // the --holiday words, unread
    std::string dbDir = ".";
    bool batch = false;
    bool csv = false;     // the batch is RFC 4180 CSV with a header row
    bool json = false;    // one JSON document; JSON Lines with --batch
    bool explain = false; // why the count is what it is, after the answer

    // Binds the options to these fields; --config-dir with them.
    void addTo(CLI::App& app);

    // Puts the command line's criteria over `criteria` and refreshes it; the refusal text when
    // one is malformed.
    std::optional<std::string> applyCriteria(CountCriteria& criteria) const;
};

// Why --csv and the column options cannot go together as given: --csv needs --batch and not
// --json, and the column options need --csv.
std::optional<std::string> csvOptionsProblem(const CommonOptions& options, bool columnsGiven);

// The help both commands share: the criteria, --holiday, the range and the batch rules.
extern const char* const SharedHelp;

// The date an option names; the refusal text when it is no date in range.
std::optional<std::string> dateOption(const char* option, const std::string& value, TDate& date);

} // namespace quorvel::cli
