#pragma once

#include "date/DateConventions.h"
#include "settings/RegCtl.h"

#include <optional>

namespace quorvel {

// Key Options: `weekStart`, `weekNumbering` and `dateOrder`, each the word of its convention
// ("monday", "iso", "dmy"). Unstored, or stored as a word the program does not know, each
// reads as nothing: the caller takes its locale's convention.
std::optional<WeekStart> readWeekStart(RegCtl& reg);
std::optional<WeekNumbering> readWeekNumbering(RegCtl& reg);
std::optional<DateOrder> readDateOrder(RegCtl& reg);

// False after IdsRegistryOptions when the key cannot be made.
bool writeWeekStart(RegCtl& reg, WeekStart weekStart);
bool writeWeekNumbering(RegCtl& reg, WeekNumbering numbering);
bool writeDateOrder(RegCtl& reg, DateOrder order);

} // namespace quorvel
