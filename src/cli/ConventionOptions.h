#pragma once

#include "locale/UserConventions.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace quorvel::cli {

// --week-start sunday|monday, --week-numbers us|iso and --date-order mdy|dmy|ymd, which every
// command takes: added to `app`, each read into the run's choices as it is parsed.
void addConventionOptions(CLI::App& app);

// Forgets the choices of an earlier parse in this process.
void clearCommandLineChoices();
// The choices the command line made (nothing before the parse).
const ConventionChoices& commandLineChoices();

// The run's conventions: the locale's, the stored settings over them and the command line
// over both. Reads the store, so only once the subcommand's --config-dir is applied.
UserConventions runConventions();

// Makes every date the run writes or reads follow runConventions(), worked out when the
// first date needs them.
void followRunConventions();

extern const char* const ConventionHelp;

} // namespace quorvel::cli
