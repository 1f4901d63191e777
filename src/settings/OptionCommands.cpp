#include "settings/OptionCommands.h"

namespace quorvel {

bool toggleStoredOption(RegCtl& reg, int command, OptionsSettings& options,
                        WindowSelsSettings& sels) {
    switch (command) {
    case CmdRetainWindowSelections:
        return toggleOption(reg, OptionId::RetWinSels, options);
    case CmdCurrentDateLeft:
        return toggleOption(reg, WindowSelOption::CurDateLeft, sels);
    case CmdCurrentDateRight:
        return toggleOption(reg, WindowSelOption::CurDateRight, sels);
    case CmdPromptBeforeClosing:
        return toggleOption(reg, OptionId::PromptClose, options);
    case CmdSplashMinimum:
        return toggleOption(reg, OptionId::SplashMin, options);
    case CmdReturnToSystrayOnMinimise:
        return toggleOption(reg, OptionId::RetSystrayMin, options);
    default:
        return false;
    }
}

} // namespace quorvel
