#pragma once

#include "holidays/storage/DbStatus.h"

#include <string>
#include <vector>

namespace quorvel {

// Detail of the engine's most recent failure, kept process-wide (like the engine's own error
// stack) so that ReportDbError can show it after the failing object is gone.
struct DbErrorInfo {
    DbStatus status = StatusOk;
    std::string text;                 // the engine's own message
    std::vector<std::string> context; // at most four lines: file, statement, ...
};

const DbErrorInfo& lastDbError();
void recordDbError(DbStatus status, std::string text, std::vector<std::string> context);

// The status of an SQLite result code; 0 for SQLITE_OK, SQLITE_ROW and SQLITE_DONE. The one
// place where SQLite's codes become the program's statuses.
DbStatus statusFromSqlite(int resultCode);

// A readable text for any status: the wrapper's own texts for the named ones, SQLite's for
// the engine range.
std::string dbStatusText(DbStatus status);

} // namespace quorvel
