#pragma once

#include "holidays/DbStatus.h"

#include <string>

struct sqlite3;

namespace quorvel {

// One SQLite connection to one database file. Every SQLite result passes through check(),
// which maps it to a status and records the failure for ReportDbError.
class SqlDatabase {
public:
    enum class Creation { OpenExisting, CreateIfMissing };

    SqlDatabase() = default;
    ~SqlDatabase();
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;

    // Opens read-write; a file the user cannot write is refused, never opened read-only.
    DbStatus open(const std::string& path, Creation creation);
    DbStatus close();
    bool isOpen() const { return m_db != nullptr; }

    DbStatus exec(const std::string& sql);
    // ROLLBACK whose own failure is not recorded: the failure that caused it stays reported.
    void rollback();
    bool inTransaction() const;
    int changes() const;

    // 0 for SQLITE_OK/ROW/DONE; otherwise the failure's status, recorded with SQLite's message,
    // the file and `sql` as context.
    DbStatus check(int resultCode, const std::string& sql = {});
    // Records a failure SQLite did not raise itself (e.g. a write-protected file).
    DbStatus fail(int resultCode, const std::string& text);

    sqlite3* handle() const { return m_db; }
    const std::string& path() const { return m_path; }

private:
    DbStatus enterWal();

    sqlite3* m_db = nullptr;
    std::string m_path;
};

} // namespace quorvel
