#include "settings/OptionsSettings.h"

#include "settings/GroupAccess.h"

namespace quorvel {
namespace {

struct OptionValue {
    const char* name;
    bool OptionsSettings::*flag;
};

OptionValue optionValue(OptionId option) {
    switch (option) {
    case OptionId::SysTray:
        return {"sysTray", &OptionsSettings::sysTray};
    case OptionId::RetSystrayMin:
        return {"retSystrayMin", &OptionsSettings::retSystrayMin};
    case OptionId::RetWinSels:
        return {"retWinSels", &OptionsSettings::retWinSels};
    case OptionId::PromptClose:
        return {"promptClose", &OptionsSettings::promptClose};
    case OptionId::SplashMin:
        return {"splashMin", &OptionsSettings::splashMin};
    case OptionId::OnTop:
        break;
    }
    return {"onTop", &OptionsSettings::onTop};
}

} // namespace

OptionsSettings readOptions(RegCtl& reg) {
    OptionsSettings options;
    GroupReader group(reg, OptionsGroup);
    if (group.isOpen()) {
        options.sysTray = group.flag("sysTray", options.sysTray);
        options.retSystrayMin = group.flag("retSystrayMin", options.retSystrayMin);
        options.retWinSels = group.flag("retWinSels", options.retWinSels);
        options.promptClose = group.flag("promptClose", options.promptClose);
        options.splashMin = group.flag("splashMin", options.splashMin);
        options.onTop = group.flag("onTop", options.onTop);
    }
    return options;
}

bool toggleOption(RegCtl& reg, OptionId option, OptionsSettings& options) {
    GroupWriter group(reg, OptionsGroup);
    if (!group.isOpen())
        return false;
    const auto value = optionValue(option);
    options.*value.flag = !(options.*value.flag);
    group.flag(value.name, options.*value.flag);
    return true;
}

bool writeOption(RegCtl& reg, OptionId option, const OptionsSettings& options) {
    GroupWriter group(reg, OptionsGroup);
    if (!group.isOpen())
        return false;
    const auto value = optionValue(option);
    group.flag(value.name, options.*value.flag);
    return group.finish();
}

} // namespace quorvel
