#include "holidays/SqlStatement.h"

#include "holidays/SqlDatabase.h"

#include <sqlite3.h>
#include <type_traits>

namespace quorvel {

SqlStatement::~SqlStatement() {
    finalize();
}

DbStatus SqlStatement::prepare(SqlDatabase& db, std::string sql) {
    finalize();
    m_db = &db;
    m_sql = std::move(sql);
    sqlite3_stmt* stmt = nullptr;
    const DbStatus status =
        db.check(sqlite3_prepare_v3(db.handle(), m_sql.c_str(), static_cast<int>(m_sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &stmt, nullptr),
                 m_sql);
    m_stmt = stmt;
    return status;
}

void SqlStatement::finalize() {
    if (m_stmt) {
        // Its result repeats the last step's, which was checked when it happened.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

DbStatus SqlStatement::bind(int index, std::int64_t value) {
    return m_db->check(sqlite3_bind_int64(m_stmt, index, value), m_sql);
}

DbStatus SqlStatement::bind(int index, const std::string& value) {
    return m_db->check(sqlite3_bind_text64(m_stmt, index, value.data(), value.size(),
                                           SQLITE_TRANSIENT, SQLITE_UTF8),
                       m_sql);
}

DbStatus SqlStatement::bind(int index, const FieldValue& value) {
    return std::visit(
        [&](const auto& v) -> DbStatus {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                return m_db->check(sqlite3_bind_null(m_stmt, index), m_sql);
            } else {
                return bind(index, v);
            }
        },
        value);
}

DbStatus SqlStatement::fetch() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return StatusOk;
    }
    if (rc == SQLITE_DONE) {
        return StatusEndOfTable;
    }
    return m_db->check(rc, m_sql);
}

DbStatus SqlStatement::execute() {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(m_stmt);
    }
    return m_db->check(rc, m_sql);
}

void SqlStatement::reset() {
    if (m_stmt) {
        // Both repeat or cannot fail: reset returns the last step's result, checked already.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

bool SqlStatement::isNull(int column) const {
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::int64_t SqlStatement::integer(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

std::string SqlStatement::text(int column) const {
    const auto* bytes = sqlite3_column_text(m_stmt, column);
    const int size = sqlite3_column_bytes(m_stmt, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

} // namespace quorvel
