#include "sqlite/SqlTransaction.h"

#include "sqlite/SqlConnection.h"
#include "sqlite/SqliteLibrary.h"

#include <sqlite3.h>

namespace quorvel {

SqlTransaction::SqlTransaction(SqlConnection& db)
    : m_db(db), m_code(db.exec("BEGIN IMMEDIATE")), m_open(SqlConnection::succeeded(m_code)) {}

SqlTransaction::~SqlTransaction() {
    if (m_open && m_db.inTransaction()) {
        // Not checked: the failure that brought us here is the one to report.
        sqlite().exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

int SqlTransaction::commit() {
    if (!m_open) {
        return m_code;
    }
    const int code = m_db.exec("COMMIT");
    // A failed COMMIT (busy) may leave the transaction open; the destructor then rolls it back.
    m_open = !SqlConnection::succeeded(code) && m_db.inTransaction();
    return code;
}

} // namespace quorvel
