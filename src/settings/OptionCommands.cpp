#include "settings/OptionCommands.h"

namespace quorvel {

bool toggleStoredOption(RegCtl& reg, int command, OptionsSettings& options,
                        WindowSelsSettings& sels) {
    switch (command) {
    case optioncmd::RetainWindowSelections:
        return toggleOption(reg, OptionId::RetWinSels, options);
    case optioncmd::CurrentDateLeft:
        return toggleOption(reg, WindowSelOption::CurDateLeft, sels);
    case optioncmd::CurrentDateRight:
        return toggleOption(reg, WindowSelOption::CurDateRight, sels);
    case optioncmd::PromptBeforeClosing:
        return toggleOption(reg, OptionId::PromptClose, options);
    case optioncmd::SplashMinimum:
        return toggleOption(reg, OptionId::SplashMin, options);
    case optioncmd::ReturnToSystrayOnMinimize:
        return toggleOption(reg, OptionId::RetSystrayMin, options);
    default:
        return false;
    }
}

} // namespace quorvel
