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

// Commands 642, 637, 640, 641: the flag flips only once the key exists, then the new value is
// written. Returns whether it flipped; message 450 when the key cannot be made.
bool toggleOption(RegCtl& reg, OptionId option, OptionsSettings& options);
// Commands 627 and 625 flip and act first: this writes the flag as it now stands.
// False (after message 450) when it could not be written.
bool writeOption(RegCtl& reg, OptionId option, const OptionsSettings& options);

} // namespace quorvel
