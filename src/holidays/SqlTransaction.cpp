#include "holidays/SqlTransaction.h"

#include "holidays/SqlDatabase.h"

namespace quorvel {

SqlTransaction::~SqlTransaction() {
    if (m_open) {
        m_db.rollback();
    }
}

DbStatus SqlTransaction::begin() {
    const DbStatus status = m_db.exec("BEGIN IMMEDIATE");
    m_open = status == StatusOk;
    return status;
}

DbStatus SqlTransaction::commit() {
    const DbStatus status = m_db.exec("COMMIT");
    // A failed COMMIT may leave the transaction open; the destructor then rolls it back.
    m_open = status != StatusOk && m_db.inTransaction();
    return status;
}

} // namespace quorvel
