#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct sqlite3;

namespace quorvel {

// One SQLite connection to one database file. Results are SQLite's own (extended) result codes;
// every sqlite3_* result passes through check(), which hands a failure to the failure handler
// while SQLite's message for it is still there.
class SqlConnection {
public:
    enum class Creation { OpenExisting, CreateIfMissing };

    // The texts live only for the handler's call.
    struct Failure {
        int code;
        std::string_view message; // SQLite's own
        std::string_view sql;     // the statement that failed; empty outside one
        std::string_view file;
    };
    using FailureHandler = std::function<void(const Failure&)>;

    SqlConnection() = default;
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // The longest text, blob or statement a connection accepts, in bytes.
    static constexpr int MaxValueBytes = 1 << 20;

    // Opens read-write; SQLite itself falls back to read-only for a file the user cannot write,
    // which isReadOnly() tells. A writer waits up to `busyTimeout` for another's lock.
    // The file is treated as untrusted: its triggers and views never run, functions in its
    // schema must be innocuous, its schema cannot be written directly and no extension loads.
    int open(const std::string& path, Creation creation, std::chrono::milliseconds busyTimeout);
    // The same, refusing a path whose last part is a symbolic link: a table must be the file it
    // names, not one elsewhere a planted link points to (nor one a dangling link would create).
    int openNoFollow(const std::string& path, Creation creation,
                     std::chrono::milliseconds busyTimeout);

    enum class ReadMode {
        Shared,    // beside writers: reads what they committed, as far as the log holds it
        Immutable, // for a file no one writes meanwhile: no lock, no -wal or -shm made
    };
    // Opens read-only, never through a symbolic link. SQLite writes nothing into the database
    // and never checkpoints the log on close.
    int openForReading(const std::string& path, ReadMode mode,
                       std::chrono::milliseconds busyTimeout);
    int close();
    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const;

    // Runs one or more statements that yield no rows.
    int exec(std::string_view sql);
    bool inTransaction() const;
    int changes() const;
    std::int64_t lastInsertRowId() const;

    // Set before open() to see its failures too.
    void setFailureHandler(FailureHandler handler) { m_onFailure = std::move(handler); }
    // Returns `code`; a failure goes to the handler first, with `sql` as its statement.
    int check(int code, std::string_view sql = {});
    // SQLITE_OK, SQLITE_ROW and SQLITE_DONE.
    static bool succeeded(int code);
    static const char* codeText(int code);

    sqlite3* handle() const { return m_db; }
    const std::string& path() const { return m_path; }

private:
    int openWith(const std::string& path, const std::string& name, int flags,
                 std::chrono::milliseconds busyTimeout);
    int harden();

    sqlite3* m_db = nullptr;
    std::string m_path;
    FailureHandler m_onFailure;
};

} // namespace quorvel
