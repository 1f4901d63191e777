#include "text/CopyFormatChoice.h"

#include "settings/SelectionSettings.h"

namespace quorvel {

SettingsWrite storeCopyFormatIfChanged(Settings& settings, int previous, int chosen) {
    if (chosen == previous)
        return {SettingGroup::Copy, StoreStatus::Ok, {}};
    return writeCopy(settings, CopySettings{chosen});
}

} // namespace quorvel
