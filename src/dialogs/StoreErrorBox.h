#pragma once

#include "holidays/storage/StoreError.h"

namespace quorvel {

// Shows a store error in the database error box (exclamation icon, OK); nothing for none.
// Answers whether there was an error.
bool reportStoreError(const StoreStatus& error);

} // namespace quorvel
