#include "settings/SqlStatement.h"

#include <sqlite3.h>
#include <string>

namespace quorvel {

LONG statusFromSqlite(int resultCode) {
    switch (resultCode & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return ERROR_SUCCESS;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ERROR_BUSY;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
        return ERROR_BADDB;
    case SQLITE_CANTOPEN:
        return ERROR_CANTOPEN;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ERROR_ACCESS_DENIED;
    case SQLITE_CONSTRAINT:
        return ERROR_KEY_DELETED; // the only constraint a write can break: its key is gone
    default:
        return ERROR_CANTWRITE; // full disk, I/O errors, out of memory
    }
}

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) {
    check(sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr));
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_statement);
}

void SqlStatement::check(int resultCode) {
    if (m_status != ERROR_SUCCESS)
        return;
    m_status = statusFromSqlite(resultCode);
    if (m_status != ERROR_SUCCESS)
        m_resultCode = resultCode;
}

SqlStatement& SqlStatement::bind(int index, std::int64_t value) {
    if (m_status == ERROR_SUCCESS)
        check(sqlite3_bind_int64(m_statement, index, value));
    return *this;
}

SqlStatement& SqlStatement::bind(int index, std::string_view text) {
    if (m_status == ERROR_SUCCESS)
        check(sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                  SQLITE_UTF8));
    return *this;
}

SqlStatement& SqlStatement::bindBlob(int index, std::span<const std::uint8_t> bytes) {
    // An empty blob is still a value, not NULL: zeroblob(0) keeps the column non-null.
    if (m_status == ERROR_SUCCESS)
        check(bytes.empty() ? sqlite3_bind_zeroblob(m_statement, index, 0)
                            : sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(),
                                                  SQLITE_TRANSIENT));
    return *this;
}

bool SqlStatement::step() {
    if (m_status != ERROR_SUCCESS)
        return false;
    const int resultCode = sqlite3_step(m_statement);
    check(resultCode);
    return resultCode == SQLITE_ROW;
}

LONG SqlStatement::run() {
    while (step()) {
    }
    return m_status;
}

void SqlStatement::reset() {
    if (m_status == ERROR_SUCCESS)
        check(sqlite3_reset(m_statement));
}

std::int64_t SqlStatement::columnInt64(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string SqlStatement::columnText(int column) const {
    const auto* text = sqlite3_column_text(m_statement, column);
    const int size = sqlite3_column_bytes(m_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

std::vector<std::uint8_t> SqlStatement::columnBlob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

LONG execute(sqlite3* db, std::string_view sql) {
    const std::string text(sql);
    return statusFromSqlite(sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr));
}

} // namespace quorvel
