#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quorvel {

// The registry's vocabulary, kept so that the settings code reads as the program was written.
// Status codes are Win32 error numbers; the store maps every failure onto one of them.
using LONG = std::int32_t;
using DWORD = std::uint32_t;
using REGSAM = std::uint32_t;
using HKEY = std::uint32_t; // only the predefined root below; open keys live inside RegCtl

inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;

// Access rights; a key opened without the right to a value operation refuses it.
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Value types; the store keeps any number but the program writes only these two.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1; // text bytes including the terminator
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4; // 4 bytes, little-endian

// REG_DWORD data: 4 bytes, the lowest first. Shorter data is the number's low bytes; past 4
// bytes nothing more is read.
inline std::array<std::uint8_t, 4> dwordBytes(DWORD value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}
inline DWORD dwordOf(std::span<const std::uint8_t> data) {
    DWORD number = 0;
    for (std::size_t i = 0; i < data.size() && i < 4; ++i)
        number |= static_cast<DWORD>(data[i]) << (8 * i);
    return number;
}

// CreateKey dispositions.
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;     // no such key or value (or no store yet)
inline constexpr LONG ERROR_ACCESS_DENIED = 5;      // the key's access or the store's file refuses
inline constexpr LONG ERROR_INVALID_HANDLE = 6;     // no key held, or a root other than the user's
inline constexpr LONG ERROR_INVALID_PARAMETER = 87; // an empty name inside a key path
inline constexpr LONG ERROR_BUSY = 170;             // other instances held the store too long
inline constexpr LONG ERROR_MORE_DATA = 234;        // the value's data is larger than the buffer
inline constexpr LONG ERROR_BADDB = 1009;           // the store file is damaged or not ours
inline constexpr LONG ERROR_CANTOPEN = 1011;        // the store's folder or file cannot be made
inline constexpr LONG ERROR_CANTWRITE = 1013;       // the disk refused a write (full, I/O)
inline constexpr LONG ERROR_KEY_DELETED = 1018;     // the held key was deleted meanwhile

} // namespace quorvel
