#pragma once

#include "date/WorkingDayRoll.h"
#include "settings/Settings.h"

#include <optional>

namespace quorvel {

// Count: roll, the window's roll convention for a calculation's result as its word
// ("following", "modified-preceding"), or "none". Unstored or an unknown word reads as none.
std::optional<RollConvention> readWindowRoll(Settings& settings);
// No convention is stored as "none".
SettingsWrite writeWindowRoll(Settings& settings, std::optional<RollConvention> roll);

} // namespace quorvel
