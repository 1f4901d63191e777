#pragma once

#include "settings/RegCtl.h"

namespace quorvel {

// Key Options: the option flags. Any non-zero stored number is on; the program writes 0 or 1.
struct OptionsSettings {
    bool sysTray = false;       // "&Place in Systray"
    bool retSystrayMin = false; // "Return to Systray on Minimi&Ze"
    bool retWinSels = false;    // "Retain &Window Selections on Close"
    bool promptClose = true;    // "Prompt Before &Closing"
    bool splashMin = false;     // "Display Splashscreen for &Minimum Duration"
    bool onTop = false;         // "&Always on Top", read and toggled by the frame
};

enum class OptionId { SysTray, RetSystrayMin, RetWinSels, PromptClose, SplashMin, OnTop };

OptionsSettings readOptions(RegCtl& reg);

// CmdReturnToSystrayOnMinimise, CmdRetainWindowSelections, CmdPromptBeforeClosing and
// CmdSplashMinimum: the flag flips only once the key exists, then the new value is
// written. Returns whether it flipped; IdsRegistryOptions when the key cannot be made.
bool toggleOption(RegCtl& reg, OptionId option, OptionsSettings& options);
// CmdPlaceInSystray and CmdAlwaysOnTop flip and act first: this writes the flag as it now stands.
// False (after IdsRegistryOptions) when it could not be written.
bool writeOption(RegCtl& reg, OptionId option, const OptionsSettings& options);

} // namespace quorvel
