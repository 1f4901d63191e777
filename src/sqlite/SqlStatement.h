#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace quorvel {

class SqlConnection;

// One prepared statement; values are always bound, never spliced into the text. The first
// failing call sets resultCode() and every later call does nothing until reset() or prepare(),
// so a caller runs its binds and steps and looks at the result once.
class SqlStatement {
public:
    // Persistent: kept prepared and run many times, so SQLite spares its lookaside memory.
    enum class Lifetime { Short, Persistent };

    SqlStatement() = default;
    SqlStatement(SqlConnection& db, std::string_view sql, Lifetime lifetime = Lifetime::Short);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    int prepare(SqlConnection& db, std::string_view sql, Lifetime lifetime = Lifetime::Short);
    void finalize();

    // Parameters count from 1.
    SqlStatement& bind(int index, std::int64_t value);
    SqlStatement& bindReal(int index, double value);
    SqlStatement& bind(int index, std::string_view text);
    // An empty blob is still a value, not NULL.
    SqlStatement& bindBlob(int index, std::span<const std::uint8_t> bytes);
    SqlStatement& bindNull(int index);

    // True with a row to read; false at the end and after a failure.
    bool step();
    // Steps to the end; returns resultCode().
    int run();
    // Ends the statement's read so that no read transaction outlives its use; clears the
    // bindings and any failure, so the statement can run again.
    void reset();

    // A column's value as it is stored, whatever the column's declared type.
    enum class Stored { Integer, Real, Text, Blob, Null };
    Stored stored(int column) const;
    bool isNull(int column) const;
    double real(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    // The same without a copy; valid until the next step, reset or read of the column.
    std::string_view textView(int column) const;
    std::vector<std::uint8_t> blob(int column) const;

    // SQLite's code for the first failure since prepare() or reset(); 0 while there is none.
    int resultCode() const { return m_code; }
    bool ok() const { return m_code == 0; }

private:
    void check(int code);

    SqlConnection* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    int m_code = 0;
};

} // namespace quorvel
