#include "settings/TipsSettings.h"

#include "settings/GroupAccess.h"

namespace quorvel {

bool isTipSwitchedOff(RegCtl& reg, const char* promptKey) {
    GroupReader group(reg, TipsGroup);
    if (!group.isOpen())
        return false;
    DWORD ignored = 0;
    return reg.QueryDwordValue(promptKey, &ignored, 0) == ERROR_SUCCESS;
}

bool switchTipOff(RegCtl& reg, const char* promptKey) {
    GroupWriter group(reg, TipsGroup);
    group.number(promptKey, 0);
    return group.finish();
}

} // namespace quorvel
