#pragma once

#include "cli/Command.h"

namespace quorvel::cli {

// Adds `quorvel settings` and its actions list, get, set and delete.
void addSettingsCommands(CLI::App& parent, CommandSet& commands);

} // namespace quorvel::cli
