#pragma once

#include "holidays/storage/DbStatus.h"
#include "holidays/storage/HolidayDB.h"
#include "holidays/storage/HolidayRow.h"

#include <span>

namespace quorvel {

// Adds `rows` to the table in one transaction: every one is stored, or, when any add or the
// commit fails, none, and the failing status is returned (not reported). A row whose key is
// already stored is never overwritten: it fails the batch with StatusKeyTaken, so callers
// check the keys first. The caller reloads the holidays once afterwards.
DbStatus addDefinitions(HolidayDB& db, std::span<const HolidayRow> rows);

} // namespace quorvel
