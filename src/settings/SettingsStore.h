#pragma once

#include "settings/RegDefs.h"
#include "sqlite/SqlConnection.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The user's settings: a tree of keys named by their full path below the user's root
// ("Software\Quorvel\Version 2.5\Count", '\' between names, compared without regard to ASCII
// case, "" for the root itself) holding typed values, in one SQLite file. Each call is atomic;
// several processes may use the same file at once. Every call returns a Win32 status.
//
// The file is made on the first write, never by a read. A file that is not this store's
// (damaged, not a database, another program's database) answers ERROR_BADDB and is left as it
// is, byte for byte.
class SettingsStore {
public:
    using KeyId = std::int64_t;

    struct Value {
        std::string name;
        DWORD type = REG_NONE;
        std::vector<std::uint8_t> data;
    };

    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // settings.db in the program's configuration folder (xdg::quorvelConfigDir()).
    static std::filesystem::path defaultFile();
    const std::filesystem::path& file() const { return m_file; }

    LONG findKey(std::string_view path, KeyId& id);
    // Opens the key, making it and any missing parents; `disposition` tells which happened.
    // Takes the write lock even for an existing key, so a store that cannot be written refuses.
    LONG createKey(std::string_view path, KeyId& id, DWORD& disposition);
    // The key's full path as it was first created; ERROR_FILE_NOT_FOUND once it is deleted.
    LONG keyPath(KeyId id, std::string& path);
    // Deletes the key with everything below it; the root cannot be deleted.
    LONG deleteKey(KeyId id);
    LONG subkeyNames(KeyId id, std::vector<std::string>& names);

    LONG readValue(KeyId key, std::string_view name, Value& value);
    // Replaces the value's type and data; ERROR_KEY_DELETED when the key went meanwhile.
    LONG writeValue(KeyId key, std::string_view name, DWORD type,
                    std::span<const std::uint8_t> data);
    LONG deleteValue(KeyId key, std::string_view name);
    LONG values(KeyId key, std::vector<Value>& values);

    // Why the last call failed, as "<file>: <reason>" in SQLite's or the system's words
    // ("file is not a database", "database or disk is full"); empty when it did not fail or
    // nothing more is known than its status.
    const std::string& lastFailure() const { return m_failure; }

private:
    enum class Intent { Read, Write };
    LONG open(Intent intent);
    LONG openConnection(Intent intent);
    LONG initialise();
    void closeConnection();

    std::filesystem::path m_file;
    SqlConnection m_db;
    std::string m_failure;
};

} // namespace quorvel
