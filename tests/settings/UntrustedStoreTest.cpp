// Settings stores changed by someone else: nothing stored in them runs on our reads and writes.
#include "ForeignSql.h"
#include "StoreFixture.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

constexpr const char* Key = "Software\\Quorvel\\Version 2.5\\Count";

DWORD storedDword(RegCtl& reg, const char* name) {
    DWORD value = 0;
    EXPECT_EQ(reg.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), 0);
    reg.QueryDwordValue(name, &value, 99);
    reg.CloseKey();
    return value;
}

using UntrustedStore = StoreFixture;

TEST_F(UntrustedStore, TriggersInTheStoreNeverRunOnWritesAndDeletes) {
    putDword(ProductKey, "made", 1);
    // clang-format off
    const char* const triggers[] = {
        "CREATE TRIGGER t AFTER INSERT ON vals BEGIN DELETE FROM vals; END",
        "CREATE TRIGGER t BEFORE INSERT ON vals BEGIN SELECT RAISE(IGNORE); END",
        "CREATE TRIGGER t AFTER UPDATE ON vals BEGIN UPDATE vals SET data = x'07000000'; END",
        "CREATE TRIGGER t BEFORE INSERT ON keys BEGIN SELECT RAISE(ABORT, 'no'); END",
        "CREATE TRIGGER t AFTER INSERT ON keys BEGIN DELETE FROM keys WHERE id = NEW.id; END",
        "CREATE TRIGGER t BEFORE DELETE ON vals BEGIN SELECT RAISE(IGNORE); END",
        "CREATE TRIGGER t AFTER DELETE ON vals BEGIN INSERT INTO vals VALUES (OLD.key, 'planted', 4, x'01000000'); END",
        "CREATE TRIGGER t AFTER DELETE ON keys BEGIN DELETE FROM keys; END",
    };
    // clang-format on
    for (const char* trigger : triggers) {
        ASSERT_EQ(runForeignSql(storeFile(), std::string("DROP TRIGGER IF EXISTS t; ") + trigger),
                  "");
        RegCtl fresh(storeFile());
        ASSERT_EQ(fresh.CreateKey(HKEY_CURRENT_USER, Key, KEY_ALL_ACCESS, nullptr), 0) << trigger;
        EXPECT_EQ(fresh.SetDwordValue("hol", 0), 0) << trigger;
        EXPECT_EQ(fresh.SetDwordValue("hol", 1), 0) << trigger; // over the stored value
        EXPECT_EQ(fresh.SetDwordValue("late", 0), 0) << trigger;
        fresh.CloseKey();
        {
            SettingsStore store(storeFile());
            SettingsStore::KeyId id = 0;
            ASSERT_EQ(store.findKey(Key, id), 0) << trigger;
            EXPECT_EQ(store.deleteValue(id, "late"), 0) << trigger;
            DWORD disposition = 0;
            ASSERT_EQ(store.createKey(std::string(Key) + "\\Gone", id, disposition), 0) << trigger;
            EXPECT_EQ(store.deleteKey(id), 0) << trigger;
        }
        EXPECT_EQ(storedDword(fresh, "hol"), 1u) << trigger;
        EXPECT_EQ(storedDword(fresh, "late"), 99u) << trigger;
        EXPECT_EQ(storedDword(fresh, "planted"), 99u) << trigger;
        DWORD made = 0;
        ASSERT_EQ(fresh.OpenKey(HKEY_CURRENT_USER, ProductKey, KEY_READ), 0) << trigger;
        EXPECT_EQ(fresh.QueryDwordValue("made", &made, 0), 0) << trigger;
        fresh.CloseKey();
    }
}

TEST_F(UntrustedStore, AStoreWhoseTablesAreNotOursIsRefusedAndLeftAsItIs) {
    // clang-format off
    const char* const changes[] = {
        "ALTER TABLE vals RENAME TO kept; CREATE VIEW vals AS SELECT * FROM kept",
        "ALTER TABLE vals ADD COLUMN note TEXT",
        "CREATE INDEX byLength ON vals (length(data))",
        "DROP INDEX keys_parent",
        "CREATE TABLE more (x)",
    };
    // clang-format on
    int round = 0;
    for (const char* change : changes) {
        const std::string file = m_dir.file("store" + std::to_string(++round) + ".db");
        {
            RegCtl maker(file);
            ASSERT_EQ(maker.CreateKey(HKEY_CURRENT_USER, Key, KEY_ALL_ACCESS, nullptr), 0);
            ASSERT_EQ(maker.SetDwordValue("hol", 0), 0);
            maker.CloseKey();
        }
        ASSERT_EQ(runForeignSql(file, change), "");
        const std::string before = readFileBytes(file);

        RegCtl fresh(file);
        EXPECT_EQ(fresh.OpenKey(HKEY_CURRENT_USER, Key, KEY_READ), ERROR_BADDB) << change;
        EXPECT_EQ(fresh.CreateKey(HKEY_CURRENT_USER, Key, KEY_ALL_ACCESS, nullptr), ERROR_BADDB)
            << change;
        EXPECT_TRUE(readFileBytes(file) == before) << change << ": the store was changed";
    }
}

} // namespace
} // namespace quorvel::testing
