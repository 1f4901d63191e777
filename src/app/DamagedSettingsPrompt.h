#pragma once

#include "settings/Settings.h"

namespace quorvel {

// At the window's start: when the settings store is damaged, one box names the file and the
// reason and offers to start afresh (the damaged file kept beside it, named with the day) or
// to go on with the defaults, saving nothing this run. Nothing for a sound store or none.
// What the user chose, for the caller's record.
enum class DamagedSettingsChoice { None, StartedAfresh, DefaultsWithoutSaving };
DamagedSettingsChoice offerFreshSettings(Settings& settings);

} // namespace quorvel
