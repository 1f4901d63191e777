#pragma once

#include "settings/SettingsStatus.h"
#include "sqlite/SqlConnection.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The user's settings file: a tree of groups named by their full path
// ("Software\Quorvel\Version 2.5\Count", '\' between names, compared without regard to ASCII case,
// "" for the root itself) holding typed values, in one SQLite file. Each call is atomic; several
// processes may use the same file at once.
//
// The file is made on the first write, never by a read; a symbolic link is followed to a file
// that exists, never to make one. At its first use the file is checked whole: one that is not
// this store's (damaged, not a database, another program's database) answers Damaged and is
// left as it is, byte for byte.
class SettingsStore {
public:
    using KeyId = std::int64_t;

    // The stored types: the numbers are those in the file.
    enum class Type : std::int64_t { None = 0, Text = 1, Binary = 3, Number = 4 };

    struct Value {
        std::string name;
        Type type = Type::None;
        std::vector<std::uint8_t> data; // Text: its bytes and terminator; Number: 4, low first
    };

    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // settings.db in the program's configuration folder (xdg::quorvelConfigDir()).
    static std::filesystem::path defaultFile();
    const std::filesystem::path& file() const { return m_file; }

    // Opens the file and checks it; NotFound when there is none yet.
    SettingsStatus check();

    // The values of the group at `path`, by name; NotFound for a group never written.
    SettingsStatus groupValues(std::string_view path, std::vector<Value>& values);
    SettingsStatus readValue(std::string_view path, std::string_view name, Value& value);
    // Stores every value in the group at `path` in one transaction, making the group and any
    // missing parents; each replaces the type and data of a value of its name.
    SettingsStatus writeValues(std::string_view path, std::span<const Value> values);
    SettingsStatus deleteValue(std::string_view path, std::string_view name);
    // Deletes every value of the group at `path`; the groups below it keep theirs.
    SettingsStatus deleteGroupValues(std::string_view path);
    // The full paths of every group that holds values, in order.
    SettingsStatus groupPaths(std::vector<std::string>& paths);

    // Why the last call failed, as "<file>: <reason>" in SQLite's or the system's words
    // ("file is not a database", "database or disk is full"); empty when it did not fail or
    // nothing more is known than its status.
    const std::string& lastFailure() const { return m_failure; }

private:
    enum class Intent { Read, Write };
    SettingsStatus open(Intent intent);
    SettingsStatus openConnection(Intent intent);
    SettingsStatus initialise();
    SettingsStatus findKey(std::string_view path, KeyId& id);
    // Within a transaction: the key at `path`, made with its parents where missing.
    SettingsStatus makeKey(const std::vector<std::string>& prefixes, KeyId& id);
    void closeConnection();

    std::filesystem::path m_file;
    SqlConnection m_db;
    Intent m_openFor = Intent::Read;
    bool m_checked = false; // a connection was opened and the file found sound
    std::string m_failure;
};

} // namespace quorvel
