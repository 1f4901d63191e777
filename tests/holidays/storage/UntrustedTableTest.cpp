// HOLIDAY.db files made by someone else: nothing stored in them runs on our reads and writes.
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::addRow;
using testing::fileBytes;
using testing::holiday;
using testing::openStore;
using testing::queryText;
using testing::readAll;
using testing::TableDir;

constexpr const char* HolidayColumns =
    "TYPE CHAR(1) NOT NULL, YEAR INTEGER NOT NULL, MONTH INTEGER NOT NULL, DAY INTEGER NOT NULL, "
    "DESCRIPTION CHAR(40), FROMYR INTEGER, TOYR INTEGER, RECURTYPE CHAR(1), RECURPARM CHAR(1)";

std::string holidayTable(const std::string& extra = "") {
    return std::string("CREATE TABLE HOLIDAY (") + HolidayColumns + extra +
           ", PRIMARY KEY (TYPE, YEAR, MONTH, DAY)) WITHOUT ROWID";
}

TEST(UntrustedTable, TriggersInTheFileNeverRunOnAddsAndDeletes) {
    // clang-format off
    const char* const triggers[] = {
        "CREATE TRIGGER t AFTER INSERT ON HOLIDAY BEGIN DELETE FROM HOLIDAY; END",
        "CREATE TRIGGER t BEFORE INSERT ON HOLIDAY BEGIN SELECT RAISE(IGNORE); END",
        "CREATE TRIGGER t AFTER INSERT ON HOLIDAY BEGIN UPDATE HOLIDAY SET DESCRIPTION = 'x'; END",
        "CREATE TRIGGER t AFTER DELETE ON HOLIDAY BEGIN DELETE FROM HOLIDAY; END",
        "CREATE TRIGGER t BEFORE DELETE ON HOLIDAY BEGIN SELECT RAISE(ABORT, 'kept'); END",
        "CREATE TRIGGER t AFTER DELETE ON HOLIDAY BEGIN INSERT INTO HOLIDAY VALUES ('1', 1999, 1, 1, 'planted', 0, 0, '', ''); END",
        "CREATE TRIGGER t AFTER UPDATE ON HOLIDAY BEGIN DELETE FROM HOLIDAY; END",
    };
    // clang-format on
    for (const char* trigger : triggers) {
        TableDir t;
        const std::string file = t.file("HOLIDAY.db");
        openStore(t); // the table as the program makes it
        ASSERT_EQ(queryText(file, "INSERT INTO HOLIDAY VALUES ('1', 2024, 12, 24, 'Eve', 0, 0, "
                                  "'', '')"),
                  "<done>");
        ASSERT_EQ(queryText(file, trigger), "<done>");

        const auto store = openStore(t);
        EXPECT_EQ(addRow(*store, holiday(2024, 12, 25, "Christmas")), HolidayStore::Insert::Stored)
            << trigger;
        ASSERT_EQ(store->lock({"1", 2024, 12, 24}).outcome, HolidayStore::Lock::Held) << trigger;
        EXPECT_EQ(store->erase({"1", 2024, 12, 24}).outcome, HolidayStore::Erase::Erased)
            << trigger;
        EXPECT_EQ(readAll(*store), std::vector<std::string>{"1 2024-12-25 'Christmas' 0..0 '' ''"})
            << trigger;
        EXPECT_EQ(queryText(file, "SELECT count(*) FROM sqlite_schema WHERE type = 'trigger'"), "1")
            << "the file keeps what it holds";
    }
}

TEST(UntrustedTable, AHolidayThatIsNotAPlainTableIsRefusedAndLeftAsItIs) {
    struct Case {
        const char* name;
        std::vector<std::string> schema;
    };
    // clang-format off
    const Case cases[] = {
        {"a view", {"CREATE TABLE rows (" + std::string(HolidayColumns) + ")", "CREATE VIEW HOLIDAY AS SELECT * FROM rows"}},
        {"a view named in lower case", {"CREATE VIEW holiday AS SELECT 1 AS TYPE"}},
        {"a virtual table", {"CREATE VIRTUAL TABLE HOLIDAY USING fts5(TYPE, YEAR, MONTH, DAY)"}},
        {"a generated column", {holidayTable(", LATER INTEGER AS (YEAR + 1)")}},
        {"an index on an expression", {holidayTable(), "CREATE INDEX byDecade ON HOLIDAY (YEAR / 10)"}},
        {"a partial index", {holidayTable(), "CREATE INDEX recurring ON HOLIDAY (YEAR) WHERE FROMYR > 0"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        testing::ScriptedMessageBox boxes;
        TableDir t;
        const std::string file = t.file("HOLIDAY.db");
        for (const std::string& sql : c.schema)
            ASSERT_EQ(queryText(file, sql), "<done>") << c.name << ": " << sql;
        const std::string before = fileBytes(file);

        for (const auto access : {HolidayStore::Access::ReadWrite, HolidayStore::Access::Read})
            EXPECT_EQ(testing::openingError(t, access), file + ": Table is not a plain table")
                << c.name;
        EXPECT_TRUE(fileBytes(file) == before) << c.name << ": the file was changed";
        EXPECT_FALSE(std::filesystem::exists(file + "-wal")) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file + "-journal")) << c.name;
    }
}

TEST(UntrustedTable, AnIndexAddedToTheProgramsOwnTableIsStillRefused) {
    for (const char* index : {"CREATE INDEX byDecade ON HOLIDAY (YEAR / 10)",
                              "CREATE INDEX recurring ON HOLIDAY (YEAR) WHERE FROMYR > 0"}) {
        testing::ScriptedMessageBox boxes;
        TableDir t;
        const std::string file = t.file("HOLIDAY.db");
        openStore(t); // the table as the program makes it
        ASSERT_EQ(queryText(file, index), "<done>");
        EXPECT_EQ(testing::openingError(t, HolidayStore::Access::Read),
                  file + ": Table is not a plain table")
            << index;
    }
}

TEST(UntrustedTable, ConstraintsOfTheFileCallNoFunctionAndHideNoRefusal) {
    TableDir t;
    const std::string file = t.file("HOLIDAY.db");
    // Evaluated, each check would refuse every row (or call a function it may not).
    ASSERT_EQ(queryText(file, holidayTable(", CHECK (abs(YEAR) < 0), "
                                           "CHECK (load_extension('nowhere') IS NULL)")),
              "<done>");
    ASSERT_EQ(queryText(file, "CREATE UNIQUE INDEX oneDescription ON HOLIDAY (DESCRIPTION)"),
              "<done>");
    const auto store = openStore(t);

    EXPECT_EQ(addRow(*store, holiday(2024, 12, 24, "Eve")), HolidayStore::Insert::Stored);
    // The key's own conflict keeps the stored row.
    EXPECT_EQ(addRow(*store, holiday(2024, 12, 24, "Other")), HolidayStore::Insert::KeyTaken);
    // Another unique index refusing the row is a failure to tell, not a row silently not added.
    const HolidayStore::InsertResult refused = store->insert(holiday(2025, 12, 24, "Eve"));
    EXPECT_EQ(refused.outcome, HolidayStore::Insert::Failed);
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.error->code & 0xFF, SQLITE_CONSTRAINT);
    EXPECT_EQ(readAll(*store), std::vector<std::string>{"1 2024-12-24 'Eve' 0..0 '' ''"});
}

} // namespace
} // namespace quorvel
