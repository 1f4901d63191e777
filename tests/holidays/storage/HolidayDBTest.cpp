#include "ForeignSql.h"
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::addRow;
using testing::describe;
using testing::findRow;
using testing::holiday;
using testing::readAll;
using testing::TableDir;

TEST(HolidayDB, FirstStartCreatesTheEmptyTableWithItsLayoutAndKey) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    HolidayDB db(t.env);

    EXPECT_TRUE(std::filesystem::exists(t.file("HOLIDAY.db")));
    const std::vector<std::tuple<std::string, FieldKind, int>> expected = {
        {"TYPE", FieldKind::String, 1},         {"YEAR", FieldKind::Integer, 4},
        {"MONTH", FieldKind::Integer, 4},       {"DAY", FieldKind::Integer, 4},
        {"DESCRIPTION", FieldKind::String, 40}, {"FROMYR", FieldKind::Integer, 4},
        {"TOYR", FieldKind::Integer, 4},        {"RECURTYPE", FieldKind::String, 1},
        {"RECURPARM", FieldKind::String, 1},
    };
    ASSERT_EQ(db.fieldDescs().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const FieldDesc& field = db.fieldDescs()[i];
        EXPECT_EQ(field.number, static_cast<int>(i + 1));
        EXPECT_EQ(std::tie(field.name, field.kind, field.size), expected[i]) << field.name;
    }
    ASSERT_EQ(db.indexDescs().size(), 1u);
    EXPECT_TRUE(db.indexDescs()[0].primary);
    EXPECT_TRUE(db.indexDescs()[0].unique);
    EXPECT_EQ(db.indexDescs()[0].keyFields, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(db.keyFields(), (std::vector<int>{1, 2, 3, 4}));

    EXPECT_EQ(db.FirstRecord(), StatusEndOfTable);
    EXPECT_EQ(db.NextRecord(), StatusEndOfTable);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(HolidayDB, RowsComeBackInKeyOrderWhateverTheInsertionOrder) {
    TableDir t;
    {
        HolidayDB db(t.env);
        HolidayRow other = holiday(1800, 1, 1, "Other kind");
        other.type = "2"; // TYPE leads the key, before the date
        for (const HolidayRow& row :
             {holiday(2024, 12, 24, "Christmas Eve"), other,
              holiday(2000, 7, 4, "Fourth", 1990, 2030, "1", "1"),
              holiday(2024, 1, 31, "End of January"), holiday(2024, 12, 3, "Third"),
              holiday(1999, 12, 31, "Eve")}) {
            ASSERT_EQ(addRow(db, row), StatusOk) << describe(row);
        }
    }
    HolidayDB reopened(t.env);
    EXPECT_EQ(readAll(reopened), (std::vector<std::string>{
                                     "1 1999-12-31 'Eve' 0..0 '' ''",
                                     "1 2000-7-4 'Fourth' 1990..2030 '1' '1'",
                                     "1 2024-1-31 'End of January' 0..0 '' ''",
                                     "1 2024-12-3 'Third' 0..0 '' ''",
                                     "1 2024-12-24 'Christmas Eve' 0..0 '' ''",
                                     "2 1800-1-1 'Other kind' 0..0 '' ''",
                                 }));
}

TEST(HolidayDB, FindRecordReadsTheKeyedRowOrReportsNotFound) {
    TableDir t;
    HolidayDB db(t.env);
    ASSERT_EQ(addRow(db, holiday(2000, 7, 4, "Fourth", 1990, 2030, "1", "1")), StatusOk);
    ASSERT_EQ(addRow(db, holiday(2024, 12, 24, "Christmas Eve")), StatusOk);

    struct Case {
        const char* name;
        int year, month, day;
        DbStatus expected;
    } const cases[] = {
        {"stored first row", 2000, 7, 4, StatusOk},
        {"stored last row", 2024, 12, 24, StatusOk},
        {"between two rows", 2010, 1, 1, StatusRecordNotFound},
        {"before the first row", 1752, 9, 14, StatusRecordNotFound},
        {"after the last row", 3999, 12, 31, StatusRecordNotFound},
        {"same date, other day", 2024, 12, 25, StatusRecordNotFound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findRow(db, c.year, c.month, c.day), c.expected) << c.name;
    }
    ASSERT_EQ(findRow(db, 2000, 7, 4), StatusOk);
    EXPECT_EQ(describe(db.currentRow()), "1 2000-7-4 'Fourth' 1990..2030 '1' '1'");
}

TEST(HolidayDB, AddingAStoredKeyReturnsSuccessAndChangesNothing) {
    TableDir t;
    HolidayDB db(t.env);
    ASSERT_EQ(addRow(db, holiday(2024, 12, 24, "Christmas Eve")), StatusOk);
    EXPECT_TRUE(db.lastAddStored());

    EXPECT_EQ(addRow(db, holiday(2024, 12, 24, "Other text", 2000, 2050, "1", "2")), StatusOk);
    EXPECT_FALSE(db.lastAddStored()); // so no caller reports it as added
    EXPECT_EQ(readAll(db), (std::vector<std::string>{"1 2024-12-24 'Christmas Eve' 0..0 '' ''"}));
}

TEST(HolidayDB, DeleteWithoutALockHeldSinceTheLastOperationDeletesNothing) {
    struct Case {
        const char* name;
        bool lockFirst;
        std::function<void(HolidayDB&)> between;
    } const cases[] = {
        {"never locked", false, [](HolidayDB&) {}},
        {"first record read", true, [](HolidayDB& db) { db.FirstRecord(); }},
        {"next record read", true, [](HolidayDB& db) { db.NextRecord(); }},
        {"find", true, [](HolidayDB& db) { findRow(db, 2024, 12, 24); }},
        {"add", true, [](HolidayDB& db) { addRow(db, holiday(2030, 1, 1)); }},
    };
    for (const Case& c : cases) {
        TableDir t;
        HolidayDB db(t.env);
        const std::string file = t.file("HOLIDAY.db");
        ASSERT_EQ(addRow(db, holiday(2024, 12, 24)), StatusOk);
        ASSERT_EQ(addRow(db, holiday(2025, 1, 1)), StatusOk);
        ASSERT_EQ(findRow(db, 2024, 12, 24), StatusOk);
        if (c.lockFirst) {
            ASSERT_EQ(db.LockRecord(), StatusOk) << c.name;
        }
        c.between(db);
        // Counted on a connection of its own, which leaves the table object's state alone.
        const std::string before = testing::queryText(file, "SELECT count(*) FROM HOLIDAY");
        EXPECT_FALSE(db.locked()) << c.name;
        EXPECT_EQ(db.DeleteRecord(), StatusNotLocked) << c.name;
        EXPECT_EQ(testing::queryText(file, "SELECT count(*) FROM HOLIDAY"), before) << c.name;
        EXPECT_EQ(findRow(db, 2024, 12, 24), StatusOk) << c.name;
    }
}

TEST(HolidayDB, LockedRowIsDeletedAndTheCursorGoesOnToTheNextRow) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    HolidayDB db(t.env);
    for (const int year : {2001, 2002, 2003}) {
        ASSERT_EQ(addRow(db, holiday(year, 1, 1)), StatusOk);
    }
    ASSERT_EQ(db.FirstRecord(), StatusOk);
    ASSERT_EQ(db.NextRecord(), StatusOk);
    ASSERT_EQ(db.LockRecord(), StatusOk);
    EXPECT_EQ(db.LockRecord(), StatusOk); // already held by this process: still success
    EXPECT_TRUE(db.locked());
    ASSERT_EQ(db.DeleteRecord(), StatusOk);
    EXPECT_FALSE(db.locked());
    EXPECT_EQ(db.DeleteRecord(), StatusNotLocked);

    ASSERT_EQ(db.NextRecord(), StatusOk);
    EXPECT_EQ(db.year, 2003);
    EXPECT_EQ(readAll(db).size(), 2u);
    EXPECT_EQ(findRow(db, 2002, 1, 1), StatusRecordNotFound);
    EXPECT_TRUE(boxes.shown().empty());
}

// A program that ignores the row locks (or a crashed instance's leftovers cleaned by hand) may
// take the locked row away; the deletion must say so rather than report success.
TEST(HolidayDB, DeletingARowAnotherProgramDeletedReportsRecordNotFound) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    HolidayDB db(t.env);
    ASSERT_EQ(addRow(db, holiday(2024, 12, 24)), StatusOk);
    ASSERT_EQ(findRow(db, 2024, 12, 24), StatusOk);
    ASSERT_EQ(db.LockRecord(), StatusOk);
    ASSERT_EQ(testing::runForeignSql(t.file("HOLIDAY.db"), "DELETE FROM HOLIDAY"), "");

    EXPECT_EQ(db.DeleteRecord(), StatusRecordNotFound);
    EXPECT_FALSE(db.locked());
    EXPECT_TRUE(readAll(db).empty());
}

TEST(HolidayDB, DescriptionOfFortyCharactersIsKeptWholeAndLongerOnesAreCut) {
    const std::string forty(40, 'x');
    const std::string longer = std::string(39, 'y') + "\xC3\xA9" + "zz"; // 'é' straddles the cut
    TableDir t;
    {
        HolidayDB db(t.env);
        ASSERT_EQ(addRow(db, holiday(2024, 1, 1, forty)), StatusOk);
        ASSERT_EQ(addRow(db, holiday(2024, 1, 2, longer)), StatusOk);
    }
    HolidayDB db(t.env);
    ASSERT_EQ(findRow(db, 2024, 1, 1), StatusOk);
    EXPECT_EQ(std::strlen(db.description), 40u);
    EXPECT_EQ(db.currentRow().description, forty);
    ASSERT_EQ(findRow(db, 2024, 1, 2), StatusOk);
    EXPECT_EQ(db.currentRow().description, std::string(39, 'y'));
}

TEST(HolidayDB, OpenCursorSeesRowsOtherWritersAddAndDeleteBetweenReads) {
    TableDir t;
    HolidayDB reader(t.env);
    HolidayDB writer(t.env); // its own connection and lock file descriptor, like another process
    for (const int year : {2000, 2002, 2004}) {
        ASSERT_EQ(addRow(reader, holiday(year, 1, 1)), StatusOk);
    }
    ASSERT_EQ(reader.FirstRecord(), StatusOk);
    ASSERT_EQ(reader.year, 2000);

    ASSERT_EQ(addRow(writer, holiday(2001, 1, 1)), StatusOk);
    ASSERT_EQ(findRow(writer, 2002, 1, 1), StatusOk);
    ASSERT_EQ(writer.LockRecord(), StatusOk);
    ASSERT_EQ(writer.DeleteRecord(), StatusOk);

    ASSERT_EQ(reader.NextRecord(), StatusOk);
    EXPECT_EQ(reader.year, 2001);
    ASSERT_EQ(reader.NextRecord(), StatusOk);
    EXPECT_EQ(reader.year, 2004);
    EXPECT_EQ(reader.NextRecord(), StatusEndOfTable);
}

} // namespace
} // namespace quorvel
