#pragma once

#include "settings/Settings.h"

#include <span>

namespace quorvel {

// A failed settings write as the user sees it: the group's "Couldn't create registry key"
// message after the store's reason, captioned "Registry Error". Nothing for a write that did
// not fail. Returns whether it failed.
bool reportSettingsWrite(const SettingsWrite& write);
// Each failed write of several independent ones, in order.
void reportSettingsWrites(std::span<const SettingsWrite> writes);

} // namespace quorvel
