#pragma once

#include "settings/Settings.h"

namespace quorvel {

// Options: the option flags. Any non-zero stored number is on; the program writes 0 or 1.
struct OptionsSettings {
    bool sysTray = defaultFlag(Setting::SysTray);             // "&Place in Systray"
    bool retSystrayMin = defaultFlag(Setting::RetSystrayMin); // "Return to Systray on Minimi&Ze"
    bool retWinSels = defaultFlag(Setting::RetWinSels);   // "Retain &Window Selections on Close"
    bool promptClose = defaultFlag(Setting::PromptClose); // "Prompt Before &Closing"
    bool splashMin =
        defaultFlag(Setting::SplashMin);      // "Display Splashscreen for &Minimum Duration"
    bool onTop = defaultFlag(Setting::OnTop); // "&Always on Top", read by the frame
};

enum class OptionId { SysTray, RetSystrayMin, RetWinSels, PromptClose, SplashMin, OnTop };

OptionsSettings readOptions(Settings& settings);

// What a toggle did: whether the flag flipped, and the write.
struct OptionToggle {
    bool flipped = false;
    SettingsWrite write;
};

// CmdReturnToSystrayOnMinimise, CmdRetainWindowSelections, CmdPromptBeforeClosing and
// CmdSplashMinimum: the flag flips only when its new value is stored (or the store is set
// aside for the run).
OptionToggle toggleOption(Settings& settings, OptionId option, OptionsSettings& options);
// CmdPlaceInSystray and CmdAlwaysOnTop flip and act first: this writes the flag as it now stands.
SettingsWrite writeOption(Settings& settings, OptionId option, const OptionsSettings& options);

} // namespace quorvel
