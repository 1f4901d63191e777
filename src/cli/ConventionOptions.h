#pragma once

#include "locale/UserConventions.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel::cli {

// --week-start sunday|monday, --week-numbers us|iso and --date-order mdy|dmy|ymd, which every
// subcommand takes: taken out of `words` (as `--name value` or `--name=value`) into the run's
// choices. The usage problem when one is malformed.
std::optional<std::string> takeConventionOptions(std::vector<std::string>& words);

// The choices the command line made (nothing before takeConventionOptions).
const ConventionChoices& commandLineChoices();

// The run's conventions: the locale's, the stored settings over them and the command line
// over both. Reads the store, so only once the subcommand's --config-dir is applied.
UserConventions runConventions();

// Makes every date the run writes or reads follow runConventions(), worked out when the
// first date needs them.
void followRunConventions();

extern const char* const ConventionHelp;

} // namespace quorvel::cli
