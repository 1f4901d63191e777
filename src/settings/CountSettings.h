#pragma once

#include "date/CountCriteria.h"
#include "settings/Settings.h"

#include <optional>
#include <string>

namespace quorvel {

// Count: days (Monday first, '1' includes the weekday), hol, early, late, skip (1 skips
// Sat/Sun/holidays, 2 skips Sun/holidays). The result is refreshed.
CountCriteria readCount(Settings& settings);
// Writes days, hol, early, late, skip.
SettingsWrite writeCount(Settings& settings, const CountCriteria& criteria);

// The stored criteria in the store the program would use now (after any --config-dir), for
// the command line's criteria that were not given; nothing, with the store's reason in
// `problem`, when the store is damaged.
std::optional<CountCriteria> readStoredCountCriteria(std::string& problem);

} // namespace quorvel
