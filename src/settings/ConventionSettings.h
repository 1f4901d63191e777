#pragma once

#include "date/DateConventions.h"
#include "settings/Settings.h"

#include <optional>

namespace quorvel {

// Options: week-start, week-numbering and date-order, each the word of its convention
// ("monday", "iso", "dmy"). Unstored, or stored as a word the program does not know, each
// reads as nothing: the caller takes its locale's convention.
std::optional<WeekStart> readWeekStart(Settings& settings);
std::optional<WeekNumbering> readWeekNumbering(Settings& settings);
std::optional<DateOrder> readDateOrder(Settings& settings);

SettingsWrite writeWeekStart(Settings& settings, WeekStart weekStart);
SettingsWrite writeWeekNumbering(Settings& settings, WeekNumbering numbering);
SettingsWrite writeDateOrder(Settings& settings, DateOrder order);

} // namespace quorvel
