#pragma once

#include "settings/RegDefs.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class SettingsStore;

// The program's one accessor of its settings: at most one key open at a time, typed reads
// that fall back to a default, typed writes. Every operation returns a Win32 status.
//
// Value operations while no key is held touch nothing and return the last query's status.
// A query takes the stored bytes whatever the stored type, as long as they fit the buffer.
class RegCtl {
public:
    // The store at SettingsStore::defaultFile(), looked up at the first key operation so that
    // a --config-dir given after construction still counts.
    RegCtl();
    explicit RegCtl(std::filesystem::path storeFile);
    ~RegCtl();
    RegCtl(const RegCtl&) = delete;
    RegCtl& operator=(const RegCtl&) = delete;

    // Opening or creating a key first lets go of the one held, so at most one is ever open.
    LONG OpenKey(HKEY root, std::string_view subKey, REGSAM access);
    // `disposition` (may be null) receives REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY.
    LONG CreateKey(HKEY root, std::string_view subKey, REGSAM access, DWORD* disposition);
    LONG CloseKey();

    // Writes `byteCount` bytes of `text` as REG_SZ; the count includes the terminator.
    LONG SetStringValue(std::string_view name, const char* text, DWORD byteCount);
    LONG SetDwordValue(std::string_view name, DWORD value);
    // Fills `buffer` (bufferSize bytes) with the stored bytes and zeros after them; on any
    // failure with as much of `defaultText` as fits, always terminated.
    LONG QueryStringValue(std::string_view name, char* buffer, const char* defaultText,
                          DWORD bufferSize);
    // Data shorter than 4 bytes is taken as the low bytes of the number.
    LONG QueryDwordValue(std::string_view name, DWORD* value, DWORD defaultValue);

    bool isKeyOpen() const { return m_key.has_value(); }
    LONG lastStatus() const { return m_lastStatus; }
    // The registry type of the last value operation.
    DWORD valueType() const { return m_valueType; }
    std::filesystem::path storeFile() const;
    // The store's own words for the last failure (SettingsStore::lastFailure), or empty.
    std::string lastFailure() const;

private:
    struct OpenKeyState {
        std::int64_t id;
        REGSAM access;
    };

    SettingsStore& store();
    // Reads the data of the held key's value `name`: its status, ERROR_MORE_DATA when the
    // data is larger than `bufferSize`. Records the value type of the query.
    LONG readHeldValue(std::string_view name, DWORD type, DWORD bufferSize,
                       std::vector<std::uint8_t>& data);

    std::optional<std::filesystem::path> m_storeFile;
    std::unique_ptr<SettingsStore> m_store;
    std::optional<OpenKeyState> m_key;
    LONG m_lastStatus = ERROR_SUCCESS;
    DWORD m_valueType = REG_NONE;
    static constexpr DWORD DwordDataSize = 4;
};

} // namespace quorvel
