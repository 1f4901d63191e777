#pragma once

#include "cli/Args.h"
#include "cli/Commands.h"

#include <string>

namespace quorvel::cli {

// `quorvel holidays presets`: the ready-made sets and their holidays.
int listHolidayPresets(Args& args, CommandIo io);
// `quorvel holidays preset NAME [--from YYYY --thru YYYY] [--dry-run]`.
int addHolidayPreset(Args& args, const std::string& dbDir, CommandIo io);

} // namespace quorvel::cli
