#pragma once

#include "res/MessageIds.h"

namespace quorvel {

// The program's string table: message and caption texts by id, exactly as the user sees them.
// Returns nullptr for an id the table does not hold.
const char* stringById(int id);

} // namespace quorvel
