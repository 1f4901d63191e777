#pragma once

#include "cli/Args.h"
#include "cli/Commands.h"

#include <string>

namespace quorvel::cli {

// Takes `--config-dir DIR` out of the words and moves the settings store there for this run.
// Every subcommand that reads settings calls it before touching them. False for an empty DIR
// (a usage error); a missing DIR shows in args.error().
bool applyConfigDirOption(Args& args);

// What `quorvel settings` is asked, whatever parsed its words.
struct SettingsRequest {
    enum class Action { List, Get, Set, Delete };
    Action action = Action::List;
    std::string name;  // a setting ("count.holidays"), a group ("count"), or empty: every group
    std::string value; // Set
    bool force = false;
};

// Answers the request on the store the program would use now: the value, the list, or why
// not. ExitUsage for a name that is no setting (or group, where one may be named).
int runSettingsRequest(const SettingsRequest& request, CommandIo io);

} // namespace quorvel::cli
