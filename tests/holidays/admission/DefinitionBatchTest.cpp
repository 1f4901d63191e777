#include "holidays/admission/DefinitionBatch.h"

#include "ForeignSql.h"
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorvel {
namespace {

using testing::addRow;
using testing::describe;
using testing::holiday;
using testing::openStore;
using testing::readAll;
using testing::TableDir;

TEST(DefinitionBatch, ChangesShowToOtherReadersOnlyOnceCommittedAndNotAtAllWhenDropped) {
    TableDir t;
    const auto store = openStore(t);
    const auto other = openStore(t); // a connection of its own, as another instance has
    {
        HolidayStore::Transaction transaction(*store);
        ASSERT_FALSE(transaction.error());
        ASSERT_EQ(addRow(*store, holiday(2024, 12, 24, "Eve")), HolidayStore::Insert::Stored);
        ASSERT_EQ(addRow(*store, holiday(2024, 12, 31, "Year's end")),
                  HolidayStore::Insert::Stored);
        EXPECT_EQ(readAll(*store).size(), 2u); // the writer sees its own rows
        EXPECT_TRUE(readAll(*other).empty());
    }
    EXPECT_TRUE(readAll(*store).empty());

    HolidayStore::Transaction transaction(*store);
    ASSERT_EQ(addRow(*store, holiday(2025, 1, 1, "New Year")), HolidayStore::Insert::Stored);
    EXPECT_TRUE(readAll(*other).empty());
    ASSERT_FALSE(transaction.commit());
    EXPECT_EQ(readAll(*other),
              (std::vector<std::string>{describe(holiday(2025, 1, 1, "New Year"))}));
}

TEST(DefinitionBatch, AFailureHalfWayLeavesTheTableAsItWas) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    ASSERT_EQ(addRow(*openStore(t), holiday(2000, 1, 1, "Kept")), HolidayStore::Insert::Stored);
    // A unique index of someone else's on the description refuses the third row.
    ASSERT_EQ(testing::runForeignSql(t.file("HOLIDAY.db"),
                                     "CREATE UNIQUE INDEX one_each ON HOLIDAY(DESCRIPTION)"),
              "");
    const auto store = openStore(t);
    const std::vector<HolidayRow> rows{holiday(2024, 1, 1, "A"), holiday(2024, 2, 1, "B"),
                                       holiday(2024, 3, 1, "A"), holiday(2024, 4, 1, "C")};
    EXPECT_TRUE(addDefinitions(*store, rows));
    EXPECT_EQ(readAll(*store), (std::vector<std::string>{describe(holiday(2000, 1, 1, "Kept"))}));

    // The table takes single adds and batches again afterwards.
    EXPECT_FALSE(addDefinitions(*store, std::vector<HolidayRow>{holiday(2024, 5, 1, "D")}));
    EXPECT_EQ(readAll(*store).size(), 2u);
    EXPECT_TRUE(boxes.shown().empty());
}

// Callers check the keys first, so a key taken by the time its row is added means the table
// changed under the batch: reporting its rows as added would report an add that never was.
TEST(DefinitionBatch, AStoredKeyKeepsItsRowAndFailsTheBatch) {
    TableDir t;
    const auto store = openStore(t);
    ASSERT_EQ(addRow(*store, holiday(2024, 12, 25, "Stored")), HolidayStore::Insert::Stored);
    const std::vector<HolidayRow> rows{holiday(2024, 12, 24, "Eve"),
                                       holiday(2024, 12, 25, "Imported"),
                                       holiday(2024, 12, 26, "Boxing Day")};
    const StoreStatus error = addDefinitions(*store, rows);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, StoreError::Fault::KeyTaken);
    EXPECT_EQ(error->context, std::vector<std::string>{"2024-12-25 Imported"});
    EXPECT_EQ(readAll(*store), std::vector<std::string>{describe(holiday(2024, 12, 25, "Stored"))});
}

} // namespace
} // namespace quorvel
