#pragma once

#include "res/CommandIds.h"
#include "settings/OptionsSettings.h"
#include "settings/WindowSelsSettings.h"

#include <optional>

namespace quorvel {

// The Other Options commands that only flip a stored flag (CmdRetainWindowSelections to
// CmdReturnToSystrayOnMinimise): the flag flips once its new value is stored. Nothing for any
// other command.
std::optional<OptionToggle> toggleStoredOption(Settings& settings, int command,
                                               OptionsSettings& options, WindowSelsSettings& sels);

} // namespace quorvel
