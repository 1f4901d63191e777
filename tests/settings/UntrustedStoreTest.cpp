// Settings stores changed by someone else: nothing stored in them runs on our reads and writes.
#include "ForeignSql.h"
#include "StoreFixture.h"
#include "settings/SettingsStore.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

constexpr const char* Key = "Software\\Quorvel\\Version 2.5\\Count";

// A value's number as stored, 99 when it is not.
std::int32_t numberIn(SettingsStore& store, const char* name) {
    SettingsStore::Value value;
    if (store.readValue(Key, name, value) != SettingsStatus::Ok)
        return 99;
    return static_cast<std::int32_t>(numberOf(value.data));
}

SettingsStore::Value number(const char* name, std::uint8_t n) {
    return {name, SettingsStore::Type::Number, {n, 0, 0, 0}};
}

using UntrustedStore = StoreFixture;

TEST_F(UntrustedStore, TriggersInTheStoreNeverRunOnWritesAndDeletes) {
    putNumber(SettingGroup::Display, "made", 1);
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
        SettingsStore store(storeFile());
        const SettingsStore::Value first[] = {number("hol", 0), number("late", 0)};
        ASSERT_EQ(store.writeValues(Key, first), SettingsStatus::Ok) << trigger;
        const SettingsStore::Value over[] = {number("hol", 1)}; // over the stored value
        ASSERT_EQ(store.writeValues(Key, over), SettingsStatus::Ok) << trigger;
        EXPECT_EQ(store.deleteValue(Key, "late"), SettingsStatus::Ok) << trigger;
        const std::string gone = std::string(Key) + "\\Gone";
        ASSERT_EQ(store.writeValues(gone, over), SettingsStatus::Ok) << trigger;
        EXPECT_EQ(store.deleteGroupValues(gone), SettingsStatus::Ok) << trigger;

        SettingsStore fresh(storeFile());
        EXPECT_EQ(numberIn(fresh, "hol"), 1) << trigger;
        EXPECT_EQ(numberIn(fresh, "late"), 99) << trigger;
        EXPECT_EQ(numberIn(fresh, "planted"), 99) << trigger;
        SettingsStore::Value made;
        EXPECT_EQ(fresh.readValue(groupDef(SettingGroup::Display).path, "made", made),
                  SettingsStatus::Ok)
            << trigger;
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
            SettingsStore maker(file);
            const SettingsStore::Value hol[] = {number("hol", 0)};
            ASSERT_EQ(maker.writeValues(Key, hol), SettingsStatus::Ok);
        }
        ASSERT_EQ(runForeignSql(file, change), "");
        const std::string before = readFileBytes(file);

        SettingsStore fresh(file);
        SettingsStore::Value value;
        EXPECT_EQ(fresh.readValue(Key, "hol", value), SettingsStatus::Damaged) << change;
        const SettingsStore::Value late[] = {number("late", 0)};
        EXPECT_EQ(fresh.writeValues(Key, late), SettingsStatus::Damaged) << change;
        EXPECT_TRUE(readFileBytes(file) == before) << change << ": the store was changed";
    }
}

} // namespace
} // namespace quorvel::testing
