#pragma once

#include "settings/Settings.h"

namespace quorvel {

// After Copy Date Special's OK: stores `chosen` under Copy only when it differs from
// `previous`. The choice stays in effect for the session either way; a failed write is for
// the window to tell ("Couldn't create registry key - Copy").
SettingsWrite storeCopyFormatIfChanged(Settings& settings, int previous, int chosen);

} // namespace quorvel
