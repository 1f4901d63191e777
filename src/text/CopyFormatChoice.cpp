#include "text/CopyFormatChoice.h"

#include "settings/SelectionSettings.h"

namespace quorvel {

SettingsWrite storeCopyFormatIfChanged(Settings& settings, int previous, int chosen) {
    if (chosen == previous)
        return {SettingGroup::Copy, SettingsStatus::Ok, {}};
    return writeCopy(settings, CopySettings{chosen});
}

} // namespace quorvel
