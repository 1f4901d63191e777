#pragma once

#include "holidays/storage/HolidayRow.h"
#include "holidays/storage/HolidayStore.h"

#include <span>

namespace quorvel {

// Adds `rows` to the table in one transaction: every one is stored, or, when any insert or the
// commit fails, none, and the error is answered. A row whose key is already stored is never
// overwritten: it fails the batch with KeyTaken, so callers check the keys first. The caller
// reloads the holidays once afterwards.
StoreStatus addDefinitions(HolidayStore& store, std::span<const HolidayRow> rows);

} // namespace quorvel
