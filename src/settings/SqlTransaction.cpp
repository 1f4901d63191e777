#include "settings/SqlTransaction.h"

#include "settings/SqlStatement.h"

namespace quorvel {

SqlTransaction::SqlTransaction(sqlite3* db) : m_db(db), m_status(execute(db, "BEGIN IMMEDIATE")) {
    m_open = m_status == ERROR_SUCCESS;
}

SqlTransaction::~SqlTransaction() {
    if (m_open)
        execute(m_db, "ROLLBACK");
}

LONG SqlTransaction::commit() {
    if (!m_open)
        return m_status;
    const LONG status = execute(m_db, "COMMIT");
    // A failed COMMIT (busy) leaves the transaction open; the destructor rolls it back.
    m_open = status != ERROR_SUCCESS;
    return status;
}

} // namespace quorvel
