#include "holidays/storage/TableFile.h"

#include "holidays/storage/DbError.h"
#include "sqlite/SqlStatement.h"

#include <sqlite3.h>
#include <thread>

namespace quorvel {
namespace {

// Up to three instances share a table; a writer waits this long for another's commit.
constexpr std::chrono::milliseconds BusyTimeout{5000};

void recordFailure(const SqlConnection::Failure& failure) {
    std::vector<std::string> context{std::string(failure.file)};
    if (!failure.sql.empty()) {
        context.emplace_back(failure.sql);
    }
    recordDbError(statusFromSqlite(failure.code), std::string(failure.message), std::move(context));
}

DbStatus enterWal(SqlConnection& db) {
    // Switching a new file into WAL needs an exclusive lock, and SQLite answers "busy" at once
    // rather than wait when instances start together; so wait here, as long as for a writer.
    const auto deadline = std::chrono::steady_clock::now() + BusyTimeout;
    for (;;) {
        const DbStatus status = statusFromSqlite(db.exec("PRAGMA journal_mode=WAL"));
        if (status != statusFromSqlite(SQLITE_BUSY) ||
            std::chrono::steady_clock::now() > deadline) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

DbStatus openTableFile(SqlConnection& db, const std::string& path, SqlConnection::Creation creation,
                       TableAccess access) {
    db.setFailureHandler(recordFailure);
    if (const DbStatus status = statusFromSqlite(db.open(path, creation, BusyTimeout))) {
        return status;
    }
    // SQLite falls back to read-only for a write-protected file; a table to change must be
    // writable.
    if (access == TableAccess::ReadWrite && db.isReadOnly()) {
        recordFailure({SQLITE_READONLY, SqlConnection::codeText(SQLITE_READONLY), {}, path});
        db.close();
        return statusFromSqlite(SQLITE_READONLY);
    }
    const DbStatus status = statusFromSqlite(db.exec("PRAGMA ignore_check_constraints = ON"));
    if (status != StatusOk) {
        db.close();
    }
    return status;
}

DbStatus checkIntegrity(SqlConnection& db, const std::string& table) {
    // One row "ok", else one finding per row; the first names what is wrong. A pragma takes
    // no bound value: the name is the program's own, quoted as a string all the same.
    std::string name = "'";
    for (const char c : table) {
        name += c;
        if (c == '\'') {
            name += c;
        }
    }
    SqlStatement check(db, "PRAGMA integrity_check(" + name + "')");
    const bool found = check.step();
    if (!check.ok()) {
        return statusFromSqlite(check.resultCode());
    }
    const std::string finding = found ? check.text(0) : std::string("no result");
    if (finding == "ok") {
        return StatusOk;
    }
    const DbStatus status = statusFromSqlite(SQLITE_CORRUPT);
    recordDbError(status, SqlConnection::codeText(SQLITE_CORRUPT), {db.path(), finding});
    return status;
}

DbStatus enterSharedMode(SqlConnection& db) {
    // WAL: readers in other instances never wait for a writer nor block one. synchronous=FULL
    // syncs the log at every commit, so a change is on disk when the call that made it returns.
    DbStatus status = enterWal(db);
    if (status == StatusOk) {
        status = statusFromSqlite(db.exec("PRAGMA synchronous=FULL"));
    }
    return status;
}

} // namespace quorvel
