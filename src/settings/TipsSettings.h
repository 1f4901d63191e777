#pragma once

#include "settings/Settings.h"

#include <array>

namespace quorvel {

// Tips: one value per caution prompt, by the prompt's number (calc1, calc2, rcal1, print).
// None is stored at first.
inline constexpr std::array<Setting, 4> TipSettings = {Setting::TipCalc1, Setting::TipCalc2,
                                                       Setting::TipRcal1, Setting::TipPrint};

// True when the prompt's value is stored with data of at most 4 bytes, whatever the data: the
// user switched the prompt off. A missing group or value, or larger data, leaves it on.
bool isTipSwitchedOff(Settings& settings, Setting tip);
// "Don't show this again": stores 0 for the prompt.
SettingsWrite switchTipOff(Settings& settings, Setting tip);

} // namespace quorvel
