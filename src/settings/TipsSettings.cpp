#include "settings/TipsSettings.h"

namespace quorvel {

bool isTipSwitchedOff(Settings& settings, Setting tip) {
    return settings.read(SettingGroup::Tips).number(tip) != 0;
}

SettingsWrite switchTipOff(Settings& settings, Setting tip) {
    return settings.write(GroupWrite(SettingGroup::Tips).number(tip, 0));
}

} // namespace quorvel
