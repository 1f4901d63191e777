#include "settings/RollSettings.h"

namespace quorvel {

std::optional<RollConvention> readWindowRoll(Settings& settings) {
    return rollFromWord(settings.read(SettingGroup::Count).text(Setting::Roll));
}

SettingsWrite writeWindowRoll(Settings& settings, std::optional<RollConvention> roll) {
    return settings.write(
        GroupWrite(SettingGroup::Count).text(Setting::Roll, roll ? rollWord(*roll) : "none"));
}

} // namespace quorvel
