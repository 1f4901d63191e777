#pragma once

#include "date/WorkingDayRoll.h"
#include "settings/RegCtl.h"

#include <optional>

namespace quorvel {

// Key Count: `roll`, the window's roll convention for a calculation's result as its word
// ("following", "modified-preceding"), or "none". Unstored or an unknown word reads as none.
std::optional<RollConvention> readWindowRoll(RegCtl& reg);
// Nothing is written as "none". False after IdsRegistryCount when the key cannot be made.
bool writeWindowRoll(RegCtl& reg, std::optional<RollConvention> roll);

} // namespace quorvel
