#include "sqlite/SqlStatement.h"

#include "sqlite/SqlConnection.h"
#include "sqlite/SqliteLibrary.h"

#include <sqlite3.h>

namespace quorvel {

SqlStatement::SqlStatement(SqlConnection& db, std::string_view sql, Lifetime lifetime) {
    prepare(db, sql, lifetime);
}

SqlStatement::~SqlStatement() {
    finalize();
}

int SqlStatement::prepare(SqlConnection& db, std::string_view sql, Lifetime lifetime) {
    finalize();
    m_db = &db;
    const unsigned flags = lifetime == Lifetime::Persistent ? SQLITE_PREPARE_PERSISTENT : 0;
    sqlite3_stmt* stmt = nullptr;
    const int code =
        db.check(sqlite().prepare_v3(db.handle(), sql.data(), static_cast<int>(sql.size()), flags,
                                     &stmt, nullptr),
                 sql);
    m_stmt = stmt;
    if (!SqlConnection::succeeded(code)) {
        m_code = code;
    }
    return m_code;
}

void SqlStatement::finalize() {
    // Its result repeats the last step's, which was checked when it happened.
    sqlite().finalize(m_stmt);
    m_stmt = nullptr;
    m_code = 0;
}

void SqlStatement::check(int code) {
    if (!m_db) {
        m_code = code; // never prepared: SQLite answered "misuse"
        return;
    }
    const char* sql = m_stmt ? sqlite().sql(m_stmt) : nullptr;
    if (!SqlConnection::succeeded(m_db->check(code, sql ? sql : ""))) {
        m_code = code;
    }
}

SqlStatement& SqlStatement::bind(int index, std::int64_t value) {
    if (ok()) {
        check(sqlite().bind_int64(m_stmt, index, value));
    }
    return *this;
}

SqlStatement& SqlStatement::bindReal(int index, double value) {
    if (ok()) {
        check(sqlite().bind_double(m_stmt, index, value));
    }
    return *this;
}

SqlStatement& SqlStatement::bind(int index, std::string_view text) {
    if (ok()) {
        check(sqlite().bind_text64(m_stmt, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8));
    }
    return *this;
}

SqlStatement& SqlStatement::bindBlob(int index, std::span<const std::uint8_t> bytes) {
    // zeroblob(0) keeps the column non-null where a null pointer would bind NULL.
    if (ok()) {
        check(bytes.empty() ? sqlite().bind_zeroblob(m_stmt, index, 0)
                            : sqlite().bind_blob64(m_stmt, index, bytes.data(), bytes.size(),
                                                   SQLITE_TRANSIENT));
    }
    return *this;
}

SqlStatement& SqlStatement::bindNull(int index) {
    if (ok()) {
        check(sqlite().bind_null(m_stmt, index));
    }
    return *this;
}

bool SqlStatement::step() {
    if (!ok()) {
        return false;
    }
    const int code = sqlite().step(m_stmt);
    check(code);
    return code == SQLITE_ROW;
}

int SqlStatement::run() {
    while (step()) {
    }
    return m_code;
}

void SqlStatement::reset() {
    // A statement that failed to prepare keeps its failure: there is nothing to run again.
    if (m_stmt) {
        // Both repeat or cannot fail: reset returns the last step's result, checked already.
        sqlite().reset(m_stmt);
        sqlite().clear_bindings(m_stmt);
        m_code = 0;
    }
}

SqlStatement::Stored SqlStatement::stored(int column) const {
    switch (sqlite().column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return Stored::Integer;
    case SQLITE_FLOAT:
        return Stored::Real;
    case SQLITE_TEXT:
        return Stored::Text;
    case SQLITE_BLOB:
        return Stored::Blob;
    default:
        return Stored::Null;
    }
}

double SqlStatement::real(int column) const {
    return sqlite().column_double(m_stmt, column);
}

bool SqlStatement::isNull(int column) const {
    return sqlite().column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t SqlStatement::integer(int column) const {
    return sqlite().column_int64(m_stmt, column);
}

std::string SqlStatement::text(int column) const {
    const auto* bytes = sqlite().column_text(m_stmt, column);
    const int size = sqlite().column_bytes(m_stmt, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

std::string_view SqlStatement::textView(int column) const {
    const auto* bytes = sqlite().column_text(m_stmt, column);
    const int size = sqlite().column_bytes(m_stmt, column);
    return bytes ? std::string_view(reinterpret_cast<const char*>(bytes),
                                    static_cast<std::size_t>(size))
                 : std::string_view();
}

std::vector<std::uint8_t> SqlStatement::blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite().column_blob(m_stmt, column));
    const int size = sqlite().column_bytes(m_stmt, column);
    return data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

} // namespace quorvel
