#pragma once

#include "res/CommandIds.h"
#include "settings/OptionsSettings.h"
#include "settings/WindowSelsSettings.h"

namespace quorvel {

// The Other Options commands that only flip a stored flag (CmdRetainWindowSelections to
// CmdReturnToSystrayOnMinimise): the flag flips once its key exists and the new value is written
// (IdsRegistryOptions when the key cannot be made). Returns whether a flag flipped; false also
// for any other command.
bool toggleStoredOption(RegCtl& reg, int command, OptionsSettings& options,
                        WindowSelsSettings& sels);

} // namespace quorvel
