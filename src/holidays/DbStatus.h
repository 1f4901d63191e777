#pragma once

#include <cstdint>

namespace quorvel {

// The 16-bit status every table operation returns; 0 is success.
using DbStatus = std::uint16_t;

inline constexpr DbStatus StatusOk = 0;
inline constexpr DbStatus StatusEndOfTable = 8706;       // 0x2202: no further row
inline constexpr DbStatus StatusRecordNotFound = 8710;   // 0x2206: no row has the key
inline constexpr DbStatus StatusLockedByOther = 10241;   // 0x2801: another process holds the row
inline constexpr DbStatus StatusAlreadyLocked = 10247;   // 0x2807: this process holds the row
inline constexpr DbStatus StatusNotLocked = 10248;       // 0x2808: delete without a held lock
inline constexpr DbStatus StatusCreateRefused = 13057;   // 0x3301: cursor open or table exists
inline constexpr DbStatus StatusUnsupportedField = 999;  // a field kind the wrapper cannot move

} // namespace quorvel
