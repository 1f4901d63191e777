#pragma once

#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "res/StringTable.h"
#include "settings/RegCtl.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace quorvel::testing {

// A real store in a fresh folder, a RegCtl on it and a recorder for the messages shown.
class StoreFixture : public ::testing::Test {
protected:
    std::string storeFile() const { return m_dir.file("settings.db"); }

    // Writes one raw value the way another program (or an older version) might have.
    void putString(const char* key, const char* name, const char* bytes, DWORD byteCount) {
        ASSERT_EQ(reg.CreateKey(HKEY_CURRENT_USER, key, KEY_ALL_ACCESS, nullptr), 0);
        ASSERT_EQ(reg.SetStringValue(name, bytes, byteCount), 0);
        reg.CloseKey();
    }
    void putString(const char* key, const char* name, const char* text) {
        putString(key, name, text, static_cast<DWORD>(std::strlen(text) + 1));
    }
    void putDword(const char* key, const char* name, DWORD value) {
        ASSERT_EQ(reg.CreateKey(HKEY_CURRENT_USER, key, KEY_ALL_ACCESS, nullptr), 0);
        ASSERT_EQ(reg.SetDwordValue(name, value), 0);
        reg.CloseKey();
    }

    // The ids of the "Couldn't create registry key" messages shown, in order; any other
    // message, caption or flags fails the test.
    std::vector<int> registryErrors() const {
        std::vector<int> ids;
        for (const auto& shown : messages.shown()) {
            EXPECT_EQ(shown.caption, "Registry Error");
            EXPECT_EQ(shown.flags, MbOk);
            // The store's reason, when it has one, comes on a line before the group's message.
            const std::string message = shown.text.substr(shown.text.rfind('\n') + 1);
            int found = 0;
            for (int id : {446, 448, 449, 450, 451, 452, 453, 493, 494})
                if (message == stringById(id))
                    found = id;
            EXPECT_NE(found, 0) << shown.text;
            ids.push_back(found);
        }
        return ids;
    }

    TempDir m_dir;
    RegCtl reg{storeFile()};
    ScriptedMessageBox messages;
};

inline std::string readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace quorvel::testing
