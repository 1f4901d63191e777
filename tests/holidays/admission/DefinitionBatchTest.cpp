#include "holidays/admission/DefinitionBatch.h"

#include "ForeignSql.h"
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"
#include "holidays/storage/DbError.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorvel {
namespace {

using testing::addRow;
using testing::describe;
using testing::holiday;
using testing::readAll;
using testing::TableDir;

TEST(DefinitionBatch, ChangesShowToOtherReadersOnlyOnceCommittedAndNotAtAllWhenCancelled) {
    TableDir t;
    HolidayDB db(t.env);
    HolidayDB other(t.env); // a connection of its own, as another instance has

    ASSERT_EQ(db.BeginChanges(), StatusOk);
    ASSERT_EQ(addRow(db, holiday(2024, 12, 24, "Eve")), StatusOk);
    ASSERT_EQ(addRow(db, holiday(2024, 12, 31, "Year's end")), StatusOk);
    EXPECT_EQ(readAll(db).size(), 2u); // the writer sees its own rows
    EXPECT_TRUE(readAll(other).empty());
    db.CancelChanges();
    EXPECT_TRUE(readAll(db).empty());

    ASSERT_EQ(db.BeginChanges(), StatusOk);
    ASSERT_EQ(addRow(db, holiday(2025, 1, 1, "New Year")), StatusOk);
    EXPECT_TRUE(readAll(other).empty());
    ASSERT_EQ(db.CommitChanges(), StatusOk);
    EXPECT_EQ(readAll(other),
              (std::vector<std::string>{describe(holiday(2025, 1, 1, "New Year"))}));
    EXPECT_FALSE(db.changesOpen());
}

TEST(DefinitionBatch, ClosingTheTableWithChangesOpenDropsThem) {
    TableDir t;
    {
        HolidayDB db(t.env);
        ASSERT_EQ(db.BeginChanges(), StatusOk);
        ASSERT_EQ(addRow(db, holiday(2024, 12, 24, "Eve")), StatusOk);
    }
    HolidayDB db(t.env);
    EXPECT_TRUE(readAll(db).empty());
}

TEST(DefinitionBatch, AFailureHalfWayLeavesTheTableAsItWas) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    {
        HolidayDB db(t.env);
        ASSERT_EQ(addRow(db, holiday(2000, 1, 1, "Kept")), StatusOk);
    }
    // A unique index of someone else's on the description refuses the third row.
    ASSERT_EQ(testing::runForeignSql(t.file("HOLIDAY.db"),
                                     "CREATE UNIQUE INDEX one_each ON HOLIDAY(DESCRIPTION)"),
              "");
    HolidayDB db(t.env);
    const std::vector<HolidayRow> rows{holiday(2024, 1, 1, "A"), holiday(2024, 2, 1, "B"),
                                       holiday(2024, 3, 1, "A"), holiday(2024, 4, 1, "C")};
    EXPECT_NE(addDefinitions(db, rows), StatusOk);
    EXPECT_EQ(readAll(db), (std::vector<std::string>{describe(holiday(2000, 1, 1, "Kept"))}));
    EXPECT_FALSE(db.changesOpen());

    // The table takes single adds and batches again afterwards.
    EXPECT_EQ(addDefinitions(db, std::vector<HolidayRow>{holiday(2024, 5, 1, "D")}), StatusOk);
    EXPECT_EQ(readAll(db).size(), 2u);
}

// Callers check the keys first, so a key taken by the time its row is added means the table
// changed under the batch: reporting its rows as added would report an add that never was.
TEST(DefinitionBatch, AStoredKeyKeepsItsRowAndFailsTheBatch) {
    TableDir t;
    HolidayDB db(t.env);
    ASSERT_EQ(addRow(db, holiday(2024, 12, 25, "Stored")), StatusOk);
    const std::vector<HolidayRow> rows{holiday(2024, 12, 24, "Eve"),
                                       holiday(2024, 12, 25, "Imported"),
                                       holiday(2024, 12, 26, "Boxing Day")};
    EXPECT_EQ(addDefinitions(db, rows), StatusKeyTaken);
    EXPECT_EQ(lastDbError().context, std::vector<std::string>{"2024-12-25 Imported"});
    EXPECT_EQ(readAll(db), std::vector<std::string>{describe(holiday(2024, 12, 25, "Stored"))});
}

} // namespace
} // namespace quorvel
