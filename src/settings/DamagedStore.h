#pragma once

#include "platform/Clock.h"

#include <filesystem>
#include <string>

namespace quorvel {

// Where a damaged store is kept when the user starts afresh: beside it, named with the day
// ("settings.db.damaged-2027-01-02", then "...-2" and on when that name is taken).
std::filesystem::path keptDamagedName(const std::filesystem::path& file, clock::LocalDate today);

struct KeptStore {
    bool moved = false;
    std::filesystem::path keptAs;
    std::string error; // why it could not be moved, in the system's words
};

// Renames the damaged store, and the journal files SQLite keeps beside it, to
// keptDamagedName(): the next use makes a fresh store, and nothing of the old one is lost.
KeptStore keepDamagedStore(const std::filesystem::path& file, clock::LocalDate today);

} // namespace quorvel
