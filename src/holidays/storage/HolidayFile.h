#pragma once

#include "holidays/storage/StoreError.h"
#include "sqlite/SqlConnection.h"

#include <string>
#include <sys/types.h>

namespace quorvel {

// The SQLite connection to one table file, opened so that it touches nothing it must not:
// never through a symbolic link or into another user's file, never writing while only reading,
// and never changing the file before the table in it has been found usable. Keeps the last
// failure SQLite reported, with the file and the statement.
class HolidayFile {
public:
    enum class Creation { OpenExisting, CreateIfMissing };

    HolidayFile();
    ~HolidayFile();
    HolidayFile(const HolidayFile&) = delete;
    HolidayFile& operator=(const HolidayFile&) = delete;

    // Each of `path`, its -wal and its -shm that exists must be a regular file of this user
    // and not a symbolic link.
    static StoreStatus checkFiles(const std::string& path);

    // For changing the table. A file the user cannot write is refused, never opened read-only.
    StoreStatus openForWriting(const std::string& path, Creation creation);
    // For reading alone: nothing in the folder changes. A file whose log no one holds open is
    // read without locks (or, when a crashed writer left committed rows in its log, from a
    // private copy); one in use is read beside its writers.
    StoreStatus openForReading(const std::string& path);
    // Whether a writer may have changed the file since openForReading, so that what a read
    // without SQLite's locks found cannot be trusted.
    bool changedSinceOpened() const;
    void close();

    // Checks every page of the HOLIDAY table and that its rows are in key order.
    StoreStatus checkIntegrity();
    // WAL with every commit synced; rewrites the file's header, so only once the table was
    // found usable. Does nothing when already done.
    StoreStatus enterSharedMode();

    SqlConnection& sql() { return m_db; }
    const std::string& path() const { return m_path; }
    bool readOnly() const { return m_reading; }
    // Opened for reading without locks: a writer that started meanwhile goes unseen.
    bool readsWithoutLocks() const { return m_immutable; }
    // The failure SQLite reported for `code`, or one told in SQLite's words for it.
    StoreError failure(int code) const;

private:
    struct FileState {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0; // ns
        long long changed = 0;  // ns
        bool log = false;       // a -wal with content beside it
    };
    static FileState stateOf(const std::string& path);
    StoreStatus openPrivateCopy(const std::string& path);

    SqlConnection m_db;
    std::string m_path;
    int m_readLock = -1; // holds off a writer's checkpoint while the file is read without locks
    std::string m_copyFolder; // a private copy being read, removed on close
    StoreStatus m_lastFailure;
    FileState m_opened;
    bool m_immutable = false;
    bool m_reading = false;
    bool m_shared = false;
};

} // namespace quorvel
