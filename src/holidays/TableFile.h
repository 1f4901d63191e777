#pragma once

#include "holidays/DbStatus.h"
#include "sqlite/SqlConnection.h"

#include <string>

namespace quorvel {

// Opens a table's file for reading and writing, in WAL mode with every commit synced. A file
// the user cannot write is refused, never opened read-only. From here on every failure on `db`
// is recorded for ReportDbError with the file and the statement as context.
DbStatus openTableFile(SqlConnection& db, const std::string& path,
                       SqlConnection::Creation creation);

} // namespace quorvel
