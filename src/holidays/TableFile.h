#pragma once

#include "holidays/DbStatus.h"
#include "sqlite/SqlConnection.h"

#include <string>

namespace quorvel {

// Opens a table's file for reading and writing, changing nothing in it yet. A file the user
// cannot write is refused, never opened read-only. CHECK constraints of the file's schema are
// not evaluated: the file may come from anyone. From here on every failure on `db` is
// recorded for ReportDbError with the file and the statement as context.
DbStatus openTableFile(SqlConnection& db, const std::string& path,
                       SqlConnection::Creation creation);

// Switches an opened file into WAL mode with every commit synced. Only for a file whose table
// has been found usable: the switch rewrites the file's header.
DbStatus enterSharedMode(SqlConnection& db);

} // namespace quorvel
