#pragma once

#include "sqlite/SqlStatement.h"

namespace quorvel {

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
