#pragma once

#include <sqlite3.h>
#include <string>

namespace quorvel::testing {

// Runs `sql` (one or more statements) on the database file `path`, made when missing, through
// a plain connection such as another program would use: it trusts the file, so its triggers
// run. "" when all went well, else SQLite's message.
inline std::string runForeignSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string outcome;
    char* error = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
        outcome = db ? sqlite3_errmsg(db) : "cannot open";
    else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        outcome = error ? error : "failed";
    sqlite3_free(error);
    sqlite3_close(db);
    return outcome;
}

} // namespace quorvel::testing
