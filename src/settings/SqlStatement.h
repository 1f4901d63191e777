#pragma once

#include "settings/RegDefs.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvel {

// The one place where SQLite result codes become the store's Win32 statuses.
LONG statusFromSqlite(int resultCode);

// One prepared statement. The first failing sqlite3_* call sets status() and every later call
// does nothing, so a caller runs its binds and steps and looks at the status once.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Parameters count from 1.
    SqlStatement& bind(int index, std::int64_t value);
    SqlStatement& bind(int index, std::string_view text);
    SqlStatement& bindBlob(int index, std::span<const std::uint8_t> bytes);

    // True while a row is there; false at the end and after a failure.
    bool step();
    // Runs a statement that yields no rows; returns status().
    LONG run();
    void reset();

    std::int64_t columnInt64(int column) const;
    std::string columnText(int column) const;
    std::vector<std::uint8_t> columnBlob(int column) const;

    LONG status() const { return m_status; }
    // The SQLite result code behind a failure (for constraint checks).
    int resultCode() const { return m_resultCode; }

private:
    void check(int resultCode);

    sqlite3_stmt* m_statement = nullptr;
    LONG m_status = ERROR_SUCCESS;
    int m_resultCode = 0;
};

// Runs one or more statements without results (pragmas, schema); returns the status.
LONG execute(sqlite3* db, std::string_view sql);

} // namespace quorvel
