#include "settings/RegCtl.h"

#include "StoreFixture.h"
#include "settings/SettingsStore.h"

#include <array>
#include <filesystem>

namespace quorvel::testing {
namespace {

constexpr const char* Key = "Software\\Quorvel\\Version 2.5\\Count";

using RegCtlTest = StoreFixture;

TEST_F(RegCtlTest, ReadingAMissingKeyFailsAndCreatesNothing) {
    EXPECT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(reg.isKeyOpen());
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(RegCtlTest, CreateKeyMakesParentsAndTellsCreatedFromOpened) {
    DWORD disposition = 0;
    ASSERT_EQ(reg.CreateKey(HKEY_CURRENT_USER, Key, KEY_ALL_ACCESS, &disposition), 0);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    EXPECT_TRUE(reg.isKeyOpen());
    EXPECT_EQ(reg.CloseKey(), 0);
    EXPECT_EQ(reg.CloseKey(), ERROR_INVALID_HANDLE);

    EXPECT_EQ(reg.OpenKey(HKEY_CURRENT_USER, "Software\\Quorvel", KEY_READ), 0);
    ASSERT_EQ(reg.CreateKey(HKEY_CURRENT_USER, "software\\QUORVEL\\version 2.5\\count",
                            KEY_ALL_ACCESS, &disposition),
              0);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    // A new leaf under existing parents is new again.
    ASSERT_EQ(
        reg.CreateKey(HKEY_CURRENT_USER, "Software\\Quorvel\\Other", KEY_ALL_ACCESS, &disposition),
        0);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);

    EXPECT_EQ(reg.CreateKey(HKEY_CURRENT_USER, "Software\\\\Quorvel", KEY_ALL_ACCESS, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(reg.OpenKey(0x80000002u, "Software", KEY_READ), ERROR_INVALID_HANDLE);
}

TEST_F(RegCtlTest, ValuesRoundTripWithTheirBytes) {
    ASSERT_EQ(reg.CreateKey(HKEY_CURRENT_USER, Key, KEY_ALL_ACCESS, nullptr), 0);
    EXPECT_EQ(reg.SetStringValue("days", "1010101", 8), 0);
    EXPECT_EQ(reg.SetDwordValue("hol", 0xDEADBEEF), 0);
    EXPECT_EQ(reg.SetDwordValue("hol", 7), 0); // replaced, not added
    reg.CloseKey();

    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), 0);
    std::array<char, 8> days{};
    EXPECT_EQ(reg.QueryStringValue("DAYS", days.data(), "default", 8), 0);
    EXPECT_STREQ(days.data(), "1010101");
    DWORD hol = 0;
    EXPECT_EQ(reg.QueryDwordValue("hol", &hol, 99), 0);
    EXPECT_EQ(hol, 7u);
    EXPECT_EQ(reg.lastStatus(), 0);
    reg.CloseKey();

    SettingsStore store(storeFile());
    SettingsStore::KeyId id = 0;
    ASSERT_EQ(store.findKey(Key, id), 0);
    std::vector<SettingsStore::Value> values;
    ASSERT_EQ(store.values(id, values), 0);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].type, REG_SZ);
    EXPECT_EQ(values[0].data, (std::vector<std::uint8_t>{'1', '0', '1', '0', '1', '0', '1', 0}));
    EXPECT_EQ(values[1].type, REG_DWORD);
    EXPECT_EQ(values[1].data, (std::vector<std::uint8_t>{7, 0, 0, 0}));
}

TEST_F(RegCtlTest, FailedQueriesGiveTheDefault) {
    putString(Key, "long", "11111111"); // 9 bytes with the terminator
    putDword(Key, "number", 5);
    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), 0);

    std::array<char, 8> text{};
    EXPECT_EQ(reg.QueryStringValue("long", text.data(), "1111111", 8), ERROR_MORE_DATA);
    EXPECT_STREQ(text.data(), "1111111");
    EXPECT_EQ(reg.QueryStringValue("missing", text.data(), "dflt", 8), ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(text.data(), "dflt");
    // A default longer than the buffer is cut and still terminated.
    EXPECT_EQ(reg.QueryStringValue("missing", text.data(), "0123456789", 8), ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(text.data(), "0123456");

    DWORD number = 0;
    EXPECT_EQ(reg.QueryDwordValue("long", &number, 42), ERROR_MORE_DATA);
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(reg.QueryDwordValue("missing", &number, 43), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(number, 43u);
    EXPECT_EQ(reg.lastStatus(), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegCtlTest, TheStoredTypeIsNotComparedWhenTheDataFits) {
    putString(Key, "text", "ab"); // 'a', 'b', 0
    putDword(Key, "number", 0x00333231);
    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), 0);

    DWORD number = 0;
    EXPECT_EQ(reg.QueryDwordValue("text", &number, 0), 0);
    EXPECT_EQ(number, 0x006261u);
    std::array<char, 8> text{};
    EXPECT_EQ(reg.QueryStringValue("number", text.data(), "", 8), 0);
    EXPECT_STREQ(text.data(), "123");
}

TEST_F(RegCtlTest, WithNoKeyHeldValueOperationsReturnTheLastStatusAndTouchNothing) {
    putDword(Key, "present", 1);
    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), 0);
    DWORD number = 0;
    ASSERT_EQ(reg.QueryDwordValue("absent", &number, 0), ERROR_FILE_NOT_FOUND);
    reg.CloseKey();

    EXPECT_EQ(reg.SetDwordValue("written", 1), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(reg.SetStringValue("written", "x", 2), ERROR_FILE_NOT_FOUND);
    number = 77;
    EXPECT_EQ(reg.QueryDwordValue("present", &number, 5), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(number, 77u);
    std::array<char, 4> text = {'k', 'e', 'e', 'p'};
    EXPECT_EQ(reg.QueryStringValue("present", text.data(), "x", 4), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(std::string(text.data(), 4), "keep");

    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), 0);
    EXPECT_EQ(reg.QueryDwordValue("written", &number, 0), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegCtlTest, KeyOpenedForReadingRefusesWrites) {
    putDword(Key, "hol", 1);
    ASSERT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), 0);
    EXPECT_EQ(reg.SetDwordValue("hol", 0), ERROR_ACCESS_DENIED);
    DWORD hol = 0;
    EXPECT_EQ(reg.QueryDwordValue("hol", &hol, 9), 0);
    EXPECT_EQ(hol, 1u);
}

TEST_F(RegCtlTest, WritingIntoAKeyDeletedMeanwhileFails) {
    ASSERT_EQ(reg.CreateKey(HKEY_CURRENT_USER, Key, KEY_ALL_ACCESS, nullptr), 0);
    {
        SettingsStore other(storeFile());
        SettingsStore::KeyId id = 0;
        ASSERT_EQ(other.findKey("Software\\Quorvel", id), 0);
        ASSERT_EQ(other.deleteKey(id), 0); // takes Version 2.5\Count with it
    }
    EXPECT_EQ(reg.SetDwordValue("hol", 1), ERROR_KEY_DELETED);
    reg.CloseKey();
    EXPECT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), ERROR_FILE_NOT_FOUND);
}

} // namespace
} // namespace quorvel::testing
