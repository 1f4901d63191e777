#pragma once

#include "cli/Command.h"

#include <string>

namespace quorvel::cli {

// Adds `quorvel settings` and its actions list, get, set and delete.
void addSettingsCommands(CLI::App& parent, CommandSet& commands);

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
