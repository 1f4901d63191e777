#pragma once

#include "date/CountCriteria.h"
#include "settings/RegCtl.h"

namespace quorvel {

// Key Count: `days` (Monday first, '1' includes the weekday), `hol`, `early`, `late`, `skip`
// (1 skips Sat/Sun/holidays, 2 skips Sun/holidays), each defaulting to what a new
// CountCriteria holds. The result is refreshed.
CountCriteria readCount(RegCtl& reg);
// Writes days, hol, early, late, skip; false (after IdsRegistryCount) when the key cannot be made.
bool writeCount(RegCtl& reg, const CountCriteria& criteria);

// The stored criteria in the store the program would use now (after any --config-dir), for
// the command line's criteria that were not given.
CountCriteria readStoredCountCriteria();

} // namespace quorvel
