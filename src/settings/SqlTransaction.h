#pragma once

#include "settings/RegDefs.h"

struct sqlite3;

namespace quorvel {

// A write transaction that takes the store's write lock at once (BEGIN IMMEDIATE), so two
// instances never both read and then both try to write; rolled back unless committed.
class SqlTransaction {
public:
    explicit SqlTransaction(sqlite3* db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // The status of BEGIN; nothing is held when it failed.
    LONG status() const { return m_status; }
    LONG commit();

private:
    sqlite3* m_db;
    LONG m_status;
    bool m_open = false;
};

} // namespace quorvel
