#pragma once

namespace quorvel {

class SqlConnection;

// A write transaction, rolled back unless committed. It begins IMMEDIATE so that it takes the
// write lock up front, under the busy timeout: two instances never both read and then both fail
// to upgrade to writing.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // The result of BEGIN; nothing is held when it failed.
    int resultCode() const { return m_code; }
    int commit();

private:
    SqlConnection& m_db;
    int m_code;
    bool m_open;
};

} // namespace quorvel
