#pragma once

#include "holidays/storage/DbStatus.h"
#include "holidays/storage/TableAccess.h"
#include "sqlite/SqlConnection.h"

#include <string>

namespace quorvel {

// Opens a table's file, changing nothing in it yet. For ReadWrite a file the user cannot write
// is refused, never opened read-only. CHECK constraints of the file's schema are not evaluated:
// the file may come from anyone. From here on every failure on `db` is recorded for
// ReportDbError with the file and the statement as context.
DbStatus openTableFile(SqlConnection& db, const std::string& path, SqlConnection::Creation creation,
                       TableAccess access = TableAccess::ReadWrite);

// Checks every page of `table` and that its rows are in key order (PRAGMA integrity_check
// limited to the table; quick_check misses rows out of order), so a damaged table is refused
// at open instead of being read in part. SQLite's own corruption status, with its first
// finding as context.
DbStatus checkIntegrity(SqlConnection& db, const std::string& table);

// Switches an opened file into WAL mode with every commit synced. Only for a file whose table
// has been found usable: the switch rewrites the file's header.
DbStatus enterSharedMode(SqlConnection& db);

} // namespace quorvel
