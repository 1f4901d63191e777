#pragma once

#include "cli/Command.h"

namespace quorvel::cli {

// `quorvel holidays presets` (the ready-made sets and their holidays) and
// `quorvel holidays preset NAME [--from YYYY --thru YYYY] [--dry-run]`.
void addPresetCommands(CLI::App& holidays, CommandSet& commands);

} // namespace quorvel::cli
