#include "holidays/SqlDatabase.h"

#include "holidays/DbError.h"

#include <chrono>
#include <sqlite3.h>
#include <thread>

namespace quorvel {
namespace {

// Up to three instances share a table; a writer waits this long for another's commit.
constexpr int BusyTimeoutMs = 5000;

} // namespace

SqlDatabase::~SqlDatabase() {
    close();
}

DbStatus SqlDatabase::open(const std::string& path, Creation creation) {
    close();
    m_path = path;
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE;
    if (creation == Creation::CreateIfMissing) {
        flags |= SQLITE_OPEN_CREATE;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    m_db = db; // on failure SQLite may still hand out a handle that carries the message
    if (const DbStatus status = check(rc)) {
        close();
        return status;
    }
    // SQLite falls back to read-only for a write-protected file; the table must be writable.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        const DbStatus status = fail(SQLITE_READONLY, sqlite3_errstr(SQLITE_READONLY));
        close();
        return status;
    }
    if (const DbStatus status = check(sqlite3_busy_timeout(m_db, BusyTimeoutMs))) {
        close();
        return status;
    }
    // WAL: readers in other instances never wait for a writer nor block one. synchronous=FULL
    // syncs the log at every commit, so a change is on disk when the call that made it returns.
    // Setting the journal mode reads the header first: a file that is not a database fails
    // here, unchanged.
    DbStatus status = enterWal();
    if (status == StatusOk) {
        status = exec("PRAGMA synchronous=FULL");
    }
    if (status != StatusOk) {
        close();
    }
    return status;
}

DbStatus SqlDatabase::enterWal() {
    // Switching a new file into WAL needs an exclusive lock, and SQLite answers "busy" at once
    // rather than wait when instances start together; so wait here, as long as for a writer.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyTimeoutMs);
    for (;;) {
        const DbStatus status = exec("PRAGMA journal_mode=WAL");
        if (status != statusFromSqlite(SQLITE_BUSY) ||
            std::chrono::steady_clock::now() > deadline) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

DbStatus SqlDatabase::close() {
    if (!m_db) {
        return StatusOk;
    }
    // close_v2 cannot fail on unfinalised statements, so the handle is always gone afterwards.
    const DbStatus status = check(sqlite3_close_v2(m_db));
    m_db = nullptr;
    return status;
}

DbStatus SqlDatabase::exec(const std::string& sql) {
    return check(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

void SqlDatabase::rollback() {
    if (inTransaction()) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

bool SqlDatabase::inTransaction() const {
    return m_db && sqlite3_get_autocommit(m_db) == 0;
}

int SqlDatabase::changes() const {
    return m_db ? sqlite3_changes(m_db) : 0;
}

DbStatus SqlDatabase::check(int resultCode, const std::string& sql) {
    const DbStatus status = statusFromSqlite(resultCode);
    if (status == StatusOk) {
        return StatusOk;
    }
    std::string text = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(resultCode);
    std::vector<std::string> context{m_path};
    if (!sql.empty()) {
        context.push_back(sql);
    }
    recordDbError(status, std::move(text), std::move(context));
    return status;
}

DbStatus SqlDatabase::fail(int resultCode, const std::string& text) {
    const DbStatus status = statusFromSqlite(resultCode);
    recordDbError(status, text, {m_path});
    return status;
}

} // namespace quorvel
