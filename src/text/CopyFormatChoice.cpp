#include "text/CopyFormatChoice.h"

#include "settings/SelectionSettings.h"

namespace quorvel {

bool storeCopyFormatIfChanged(RegCtl& reg, int previous, int chosen) {
    return chosen == previous || writeCopy(reg, CopySettings{chosen});
}

} // namespace quorvel
