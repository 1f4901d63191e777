#pragma once

#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "settings/SettingReading.h"
#include "settings/Settings.h"
#include "settings/SettingsSchema.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// A real store in a fresh folder, the program's accessor on it, and a recorder that fails
// nothing but shows whether anything was put on screen.
class StoreFixture : public ::testing::Test {
protected:
    std::string storeFile() const { return m_dir.file("settings.db"); }

    // Writes one raw value the way another program (or an older version) might have.
    void putRaw(std::string_view path, const char* name, SettingsStore::Type type,
                std::string_view bytes) {
        SettingsStore store(storeFile());
        const SettingsStore::Value value{name, type, {bytes.begin(), bytes.end()}};
        ASSERT_EQ(store.writeValues(path, {&value, 1}), SettingsStatus::Ok) << store.lastFailure();
    }
    void putString(SettingGroup group, const char* name, std::string_view bytes) {
        putRaw(groupDef(group).path, name, SettingsStore::Type::Text, bytes);
    }
    // `text` and its terminator.
    void putString(SettingGroup group, const char* name, const char* text) {
        putString(group, name, std::string_view(text, std::strlen(text) + 1));
    }
    void putNumber(SettingGroup group, const char* name, std::uint32_t value) {
        const char bytes[] = {static_cast<char>(value), static_cast<char>(value >> 8),
                              static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
        putRaw(groupDef(group).path, name, SettingsStore::Type::Number, {bytes, 4});
    }
    // The raw value as stored; Type::None when there is none.
    SettingsStore::Value stored(SettingGroup group, const char* name) {
        SettingsStore store(storeFile());
        SettingsStore::Value value;
        if (store.readValue(groupDef(group).path, name, value) != SettingsStatus::Ok)
            return {};
        return value;
    }
    std::int32_t storedNumber(SettingGroup group, const char* name) {
        return static_cast<std::int32_t>(numberOf(stored(group, name).data));
    }

    TempDir m_dir;
    Settings settings{storeFile()};
    ScriptedMessageBox messages;
};

inline std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace quorvel::testing
