#include "settings/OptionCommands.h"

namespace quorvel {

std::optional<OptionToggle> toggleStoredOption(Settings& settings, int command,
                                               OptionsSettings& options, WindowSelsSettings& sels) {
    switch (command) {
    case CmdRetainWindowSelections:
        return toggleOption(settings, OptionId::RetWinSels, options);
    case CmdCurrentDateLeft:
        return toggleOption(settings, WindowSelOption::CurDateLeft, sels);
    case CmdCurrentDateRight:
        return toggleOption(settings, WindowSelOption::CurDateRight, sels);
    case CmdPromptBeforeClosing:
        return toggleOption(settings, OptionId::PromptClose, options);
    case CmdSplashMinimum:
        return toggleOption(settings, OptionId::SplashMin, options);
    case CmdReturnToSystrayOnMinimise:
        return toggleOption(settings, OptionId::RetSystrayMin, options);
    default:
        return std::nullopt;
    }
}

} // namespace quorvel
