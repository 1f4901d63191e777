#pragma once

#include "holidays/DbStatus.h"

namespace quorvel {

class SqlDatabase;

// A write transaction that rolls back unless committed. It begins IMMEDIATE so that it takes
// the write lock up front, under the busy timeout, instead of failing at its first write.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db) : m_db(db) {}
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    DbStatus begin();
    DbStatus commit();

private:
    SqlDatabase& m_db;
    bool m_open = false;
};

} // namespace quorvel
