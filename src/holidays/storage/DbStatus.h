#pragma once

#include <cstdint>

namespace quorvel {

// The 16-bit status every table operation returns; 0 is success.
using DbStatus = std::uint16_t;

inline constexpr DbStatus StatusOk = 0;
inline constexpr DbStatus StatusEndOfTable = 8706;      // 0x2202: no further row
inline constexpr DbStatus StatusRecordNotFound = 8710;  // 0x2206: no row has the key
inline constexpr DbStatus StatusLockedByOther = 10241;  // 0x2801: another process holds the row
inline constexpr DbStatus StatusAlreadyLocked = 10247;  // 0x2807: this process holds the row
inline constexpr DbStatus StatusNotLocked = 10248;      // 0x2808: delete without a held lock
inline constexpr DbStatus StatusCreateRefused = 13057;  // 0x3301: cursor open or table exists
inline constexpr DbStatus StatusUnsupportedField = 999; // a field kind the wrapper cannot move

// The storage engine's own failures. An SQLite failure is the base plus SQLite's primary
// result code (1..255), e.g. 0x6005 busy, 0x6008 read-only, 0x601A not a database.
inline constexpr DbStatus StatusEngineBase = 0x6000;
inline constexpr DbStatus StatusNoSuchTable = 0x6100;    // no table of that name in its file
inline constexpr DbStatus StatusNoPrimaryKey = 0x6101;   // the cursor needs a key to read in order
inline constexpr DbStatus StatusLockFileFailed = 0x6102; // the row-lock file cannot be used
// A view, a virtual table, computed columns or indexes: not rows we can read and write plainly.
inline constexpr DbStatus StatusNotPlainTable = 0x6103;
// A load stopped reading: the table holds more definitions than a load takes.
inline constexpr DbStatus StatusTooManyDefinitions = 0x6104;
// An add that was to store a new row found its key taken: nothing was stored.
inline constexpr DbStatus StatusKeyTaken = 0x6105;
// A row read holds a value of another kind than its field's, or none in its key.
inline constexpr DbStatus StatusDamagedRow = 0x6106;

constexpr bool isEngineStatus(DbStatus status) {
    return status > StatusEngineBase && status <= StatusEngineBase + 0xFF;
}

} // namespace quorvel
