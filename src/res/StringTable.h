#pragma once

namespace quorvel {

// The program's string table: message and caption texts by id, exactly as the user sees them.
// Returns nullptr for an id the table does not hold.
const char* stringById(int id);

// Ids used by code outside the table's own callers' Parts.
enum StringId : int {
    IdsErrorCaption = 401,
    IdsInvalidDate = 402,
    IdsPasteCaption = 403,
    IdsCheckSingleInstance = 438,
    IdsWarning = 443,
    IdsUnmarkHoliday = 445,
    IdsRegistryError = 447,
    IdsCaution = 475,
};

} // namespace quorvel
