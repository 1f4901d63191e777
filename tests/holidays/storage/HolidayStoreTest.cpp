/*
 * Exercises the holiday table through real files in a temporary directory: creation, key order,
 * duplicate keys, row locks, erasure, text limits and access modes. Changes go through one store
 * and are often read back through another, so that what is checked is what reached the file.
 * Erasing follows a fixed order, with the row's lock taken first, and outcomes tell a missing row
 * apart from a failure.
 */
#include "ForeignSql.h"
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::addRow;
using testing::describe;
using testing::holiday;
using testing::openStore;
using testing::queryText;
using testing::readAll;
using testing::TableDir;

using Insert = HolidayStore::Insert;

TEST(HolidayStore, FirstStartCreatesTheEmptyTableWithItsLayoutAndKey) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    const auto store = openStore(t);
    const std::string file = t.file("HOLIDAY.db");

    // The last number of each column is its place in the primary key, counted from 1, with 0 for a
    // column outside it.
    EXPECT_EQ(queryText(file, "SELECT group_concat(name || ' ' || type || ' ' || pk, ', ') "
                              "FROM pragma_table_info('HOLIDAY')"),
              "TYPE CHAR(1) 1, YEAR INTEGER 2, MONTH INTEGER 3, DAY INTEGER 4, "
              "DESCRIPTION CHAR(40) 0, FROMYR INTEGER 0, TOYR INTEGER 0, RECURTYPE CHAR(1) 0, "
              "RECURPARM CHAR(1) 0");
    // In an ordinary rowid table SQLite would add an automatic index for this four-column key and
    // the count would be 2.
    EXPECT_EQ(queryText(file, "SELECT count(*) FROM sqlite_schema"), "1"); // keyed by its rows
    // WAL mode is recorded in the database file, so it also holds for connections opened later.
    EXPECT_EQ(queryText(file, "PRAGMA journal_mode"), "wal");
    EXPECT_TRUE(readAll(*store).empty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(HolidayStore, RowsComeBackInKeyOrderWhateverTheInsertionOrder) {
    TableDir t;
    {
        const auto store = openStore(t);
        HolidayRow other = holiday(1800, 1, 1, "Other kind");
        other.type = "2"; // TYPE leads the key, before the date
        // 24 December goes in before 3 December: the days must sort as numbers, since as text "24"
        // would come before "3". The 1800 row has the earliest date but must come last because of
        // its type.
        for (const HolidayRow& row : {holiday(2024, 12, 24, "Christmas Eve"), other,
                                      holiday(2000, 7, 4, "Fourth", 1990, 2030, "1", "1"),
                                      holiday(2024, 1, 31, "End of January"),
                                      holiday(2024, 12, 3, "Third"), holiday(1999, 12, 31, "Eve")})
            ASSERT_EQ(addRow(*store, row), Insert::Stored) << describe(row);
    }
    for (const auto access : {HolidayStore::Access::ReadWrite, HolidayStore::Access::Read}) {
        const auto reopened = openStore(t, access);
        EXPECT_EQ(readAll(*reopened), (std::vector<std::string>{
                                          "1 1999-12-31 'Eve' 0..0 '' ''",
                                          "1 2000-7-4 'Fourth' 1990..2030 '1' '1'",
                                          "1 2024-1-31 'End of January' 0..0 '' ''",
                                          "1 2024-12-3 'Third' 0..0 '' ''",
                                          "1 2024-12-24 'Christmas Eve' 0..0 '' ''",
                                          "2 1800-1-1 'Other kind' 0..0 '' ''",
                                      }));
    }
}

TEST(HolidayStore, AStoredKeyKeepsItsRowAndSaysSo) {
    TableDir t;
    const auto store = openStore(t);
    ASSERT_EQ(addRow(*store, holiday(2024, 12, 24, "Christmas Eve")), Insert::Stored);
    // Differs from the stored row in each column outside the key, so even a partial overwrite
    // would show in the read below.
    EXPECT_EQ(addRow(*store, holiday(2024, 12, 24, "Other text", 2000, 2050, "1", "2")),
              Insert::KeyTaken);
    EXPECT_EQ(readAll(*store),
              (std::vector<std::string>{"1 2024-12-24 'Christmas Eve' 0..0 '' ''"}));
}

TEST(HolidayStore, EraseTakesTheRowWithItsLockAndTellsARowThatIsNotThere) {
    TableDir t;
    const auto store = openStore(t);
    const auto other = openStore(t); // its own connection and lock descriptor, as another process
    for (const int year : {2001, 2002, 2003})
        ASSERT_EQ(addRow(*store, holiday(year, 1, 1)), Insert::Stored);

    // The middle one of three rows, so the checks can also show that its neighbours stay: two rows
    // remain, and 2003 can still be locked.
    const HolidayKey key{"1", 2002, 1, 1};
    ASSERT_EQ(store->lock(key).outcome, HolidayStore::Lock::Held);
    EXPECT_EQ(store->lock(key).outcome, HolidayStore::Lock::Held); // held already: still held
    EXPECT_EQ(other->lock(key).outcome, HolidayStore::Lock::HeldByOther);
    EXPECT_EQ(store->erase(key).outcome, HolidayStore::Erase::Erased);
    EXPECT_EQ(readAll(*other).size(), 2u);
    // The lock went with the row: another may lock the same key again, and finds no row.
    EXPECT_EQ(other->lock(key).outcome, HolidayStore::Lock::NotFound);
    EXPECT_EQ(store->erase(key).outcome, HolidayStore::Erase::NotFound);
    EXPECT_EQ(other->lock({"1", 2003, 1, 1}).outcome, HolidayStore::Lock::Held);
}

// A program that ignores the row locks may take the locked row away; the erasure must say so
// rather than report success.
TEST(HolidayStore, ErasingARowAnotherProgramDeletedSaysNotFound) {
    TableDir t;
    const auto store = openStore(t);
    ASSERT_EQ(addRow(*store, holiday(2024, 12, 24)), Insert::Stored);
    const HolidayKey key{"1", 2024, 12, 24};
    // Held proves that the row existed at this moment; the erasure has to look again and not rely
    // on it.
    ASSERT_EQ(store->lock(key).outcome, HolidayStore::Lock::Held);
    ASSERT_EQ(testing::runForeignSql(t.file("HOLIDAY.db"), "DELETE FROM HOLIDAY"), "");
    EXPECT_EQ(store->erase(key).outcome, HolidayStore::Erase::NotFound);
    EXPECT_TRUE(readAll(*store).empty());
}

TEST(HolidayStore, DescriptionOfFortyCharactersIsKeptWholeAndLongerOnesAreCut) {
    const std::string forty(40, 'x');
    // 39 + 2 + 2 = 43 bytes. A cut after byte 40 would keep half of the two-byte character, so the
    // whole character is dropped and 39 bytes remain.
    const std::string longer = std::string(39, 'y') + "\xC3\xA9" + "zz"; // 'é' straddles the cut
    TableDir t;
    ASSERT_EQ(addRow(*openStore(t), holiday(2024, 1, 1, forty)), Insert::Stored);
    ASSERT_EQ(addRow(*openStore(t), holiday(2024, 1, 2, longer)), Insert::Stored);
    std::vector<HolidayRow> rows;
    ASSERT_FALSE(openStore(t)->readAll(rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].description, forty);
    EXPECT_EQ(rows[1].description, std::string(39, 'y'));
}

TEST(HolidayStore, AReaderSeesWhatOtherWritersCommitted) {
    TableDir t;
    const auto writer = openStore(t);
    ASSERT_EQ(addRow(*writer, holiday(2000, 1, 1)), Insert::Stored);
    const auto reader = openStore(t, HolidayStore::Access::Read);
    // This first read must leave no read transaction open: under WAL it would pin the reader to
    // its old snapshot, and the later read would miss both the new row and the erasure.
    ASSERT_EQ(readAll(*reader).size(), 1u);
    ASSERT_EQ(addRow(*writer, holiday(2001, 1, 1)), Insert::Stored);
    ASSERT_EQ(writer->lock({"1", 2000, 1, 1}).outcome, HolidayStore::Lock::Held);
    ASSERT_EQ(writer->erase({"1", 2000, 1, 1}).outcome, HolidayStore::Erase::Erased);
    EXPECT_EQ(readAll(*reader), (std::vector<std::string>{"1 2001-1-1 'Holiday' 0..0 '' ''"}));
}

TEST(HolidayStore, AStoreOpenedForReadingRefusesEveryChange) {
    TableDir t;
    // The row exists, so the refusals below must be Failed; for an absent row, NotFound could hide
    // a missing access check.
    ASSERT_EQ(addRow(*openStore(t), holiday(2000, 1, 1)), Insert::Stored);
    const auto reader = openStore(t, HolidayStore::Access::Read);
    EXPECT_EQ(reader->insert(holiday(2001, 1, 1)).outcome, Insert::Failed);
    EXPECT_EQ(reader->lock({"1", 2000, 1, 1}).outcome, HolidayStore::Lock::Failed);
    EXPECT_EQ(reader->erase({"1", 2000, 1, 1}).outcome, HolidayStore::Erase::Failed);
    // Construction does not report the refusal by itself; a caller has to look at error() before
    // relying on the transaction.
    const HolidayStore::Transaction transaction(*reader);
    ASSERT_TRUE(transaction.error().has_value());
    EXPECT_EQ(transaction.error()->fault, StoreError::Fault::ReadOnly);
    EXPECT_EQ(readAll(*reader).size(), 1u);
    // Neither the insert above nor the refused lock may leave a lock file behind.
    EXPECT_FALSE(std::filesystem::exists(t.file("HOLIDAY.lck")));
}

} // namespace
} // namespace quorvel
