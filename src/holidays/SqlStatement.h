#pragma once

#include "holidays/DbStatus.h"
#include "holidays/FieldValue.h"

#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace quorvel {

class SqlDatabase;

// One prepared statement. Values are always bound, never spliced into the text.
class SqlStatement {
public:
    SqlStatement() = default;
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    DbStatus prepare(SqlDatabase& db, std::string sql);
    void finalize();
    bool isPrepared() const { return m_stmt != nullptr; }

    // Parameter indexes are 1-based.
    DbStatus bind(int index, std::int64_t value);
    DbStatus bind(int index, const std::string& value);
    DbStatus bind(int index, const FieldValue& value);

    // 0 with a row to read, StatusEndOfTable when there is no (further) row, or a failure.
    DbStatus fetch();
    // Runs to completion; 0 when it did.
    DbStatus execute();
    // Ends the statement's read so no read transaction outlives the call; clears bindings.
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;

    const std::string& sql() const { return m_sql; }

private:
    SqlDatabase* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    std::string m_sql;
};

// Resets a statement when the scope that used it ends, whichever way it ends.
class SqlResetGuard {
public:
    explicit SqlResetGuard(SqlStatement& statement) : m_statement(statement) {}
    ~SqlResetGuard() { m_statement.reset(); }
    SqlResetGuard(const SqlResetGuard&) = delete;
    SqlResetGuard& operator=(const SqlResetGuard&) = delete;

private:
    SqlStatement& m_statement;
};

} // namespace quorvel
