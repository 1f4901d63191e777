#pragma once

#include "settings/RegCtl.h"

#include <array>

namespace quorvel {

// Key Tips: one value per caution prompt, named by the prompt's key. None exists at first.
inline constexpr std::array<const char*, 4> TipKeys = {"calc1", "calc2", "rcal1", "print"};

// True when the prompt's value exists with data of at most 4 bytes, whatever the data: the
// user switched the prompt off. A missing key or value, or larger data, leaves it on.
bool isTipSwitchedOff(RegCtl& reg, const char* promptKey);
// "Don't show this again": writes 0 under the prompt's key. False after IdsRegistryTips.
bool switchTipOff(RegCtl& reg, const char* promptKey);

} // namespace quorvel
