#include "settings/OptionsSettings.h"

namespace quorvel {
namespace {

struct OptionValue {
    Setting setting;
    bool OptionsSettings::*flag;
};

OptionValue optionValue(OptionId option) {
    switch (option) {
    case OptionId::SysTray:
        return {Setting::SysTray, &OptionsSettings::sysTray};
    case OptionId::RetSystrayMin:
        return {Setting::RetSystrayMin, &OptionsSettings::retSystrayMin};
    case OptionId::RetWinSels:
        return {Setting::RetWinSels, &OptionsSettings::retWinSels};
    case OptionId::PromptClose:
        return {Setting::PromptClose, &OptionsSettings::promptClose};
    case OptionId::SplashMin:
        return {Setting::SplashMin, &OptionsSettings::splashMin};
    case OptionId::OnTop:
        break;
    }
    return {Setting::OnTop, &OptionsSettings::onTop};
}

} // namespace

OptionsSettings readOptions(Settings& settings) {
    const GroupValues group = settings.read(SettingGroup::Options);
    OptionsSettings options;
    options.sysTray = group.flag(Setting::SysTray);
    options.retSystrayMin = group.flag(Setting::RetSystrayMin);
    options.retWinSels = group.flag(Setting::RetWinSels);
    options.promptClose = group.flag(Setting::PromptClose);
    options.splashMin = group.flag(Setting::SplashMin);
    options.onTop = group.flag(Setting::OnTop);
    return options;
}

OptionToggle toggleOption(Settings& settings, OptionId option, OptionsSettings& options) {
    const auto value = optionValue(option);
    const bool flipped = !(options.*value.flag);
    OptionToggle toggle;
    toggle.write = settings.write(GroupWrite(SettingGroup::Options).flag(value.setting, flipped));
    toggle.flipped = !toggle.write.failed();
    if (toggle.flipped)
        options.*value.flag = flipped;
    return toggle;
}

SettingsWrite writeOption(Settings& settings, OptionId option, const OptionsSettings& options) {
    const auto value = optionValue(option);
    return settings.write(
        GroupWrite(SettingGroup::Options).flag(value.setting, options.*value.flag));
}

} // namespace quorvel
