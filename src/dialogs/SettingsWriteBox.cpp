#include "dialogs/SettingsWriteBox.h"

#include "platform/MessageBox.h"
#include "res/StringTable.h"

namespace quorvel {

bool reportSettingsWrite(const SettingsWrite& write) {
    if (!write.failed())
        return false;
    showMessage(failureText(write), stringById(IdsRegistryError), MbOk);
    return true;
}

void reportSettingsWrites(std::span<const SettingsWrite> writes) {
    for (const SettingsWrite& write : writes)
        reportSettingsWrite(write);
}

} // namespace quorvel
