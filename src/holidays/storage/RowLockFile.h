#pragma once

#include "holidays/storage/StoreError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel {

// Row write locks shared between processes: one exclusive byte lock per row on a lock file
// beside the table. Open-file-description locks belong to this object's descriptor, not to
// the process, so they do not mix with SQLite's own locks and vanish when the holder dies.
// Holds at most one row at a time.
class RowLockFile {
public:
    enum class Outcome { Held, HeldByOther, Failed };

    explicit RowLockFile(std::string path) : m_path(std::move(path)) {}
    ~RowLockFile() { close(); }
    RowLockFile(const RowLockFile&) = delete;
    RowLockFile& operator=(const RowLockFile&) = delete;

    // Locks the byte at `offset` (below 2^62), releasing a different row held before; held
    // also when this object holds it already. Failed sets `error`.
    Outcome lock(std::uint64_t offset, StoreStatus& error);
    void release();
    // Releases and closes the file; it is opened again by the next lock.
    void close();

private:
    StoreStatus openFile();

    std::string m_path;
    int m_fd = -1;
    std::optional<std::uint64_t> m_held;
};

} // namespace quorvel
