#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"
#include "holidays/storage/DbError.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::TableDir;

constexpr unsigned BoxFlags = MbOk | MbIconExclamation;

// A real engine failure to report: the table's file holds no database.
DbStatus failOnGarbage(TableDir& t) {
    { std::ofstream(t.file("HOLIDAY.db"), std::ios::binary) << std::string(4096, '#'); }
    try {
        HolidayDB db(t.env);
    } catch (const PXException&) {
    }
    return lastDbError().status;
}

TEST(ReportDbError, SuccessShowsNothing) {
    testing::ScriptedMessageBox boxes;
    EXPECT_EQ(ReportDbError(StatusOk), StatusOk);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(ReportDbError, TheLastFailureShowsTheEngineTextAndItsContextLines) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    const DbStatus status = failOnGarbage(t);
    ASSERT_EQ(status, StatusEngineBase + SQLITE_NOTADB);

    EXPECT_EQ(ReportDbError(status), status);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const auto& shown = boxes.shown()[0];
    EXPECT_EQ(shown.caption, "BDE Error");
    EXPECT_EQ(shown.flags, BoxFlags);
    const std::string head = "  ERROR file is not a database\r\n    " + t.file("HOLIDAY.db");
    EXPECT_EQ(shown.text.substr(0, head.size()), head);
}

TEST(ReportDbError, AnotherStatusShowsOneLineWithThatStatusText) {
    testing::ScriptedMessageBox boxes;
    TableDir t;
    failOnGarbage(t);
    struct Case {
        DbStatus status;
        const char* text;
    } const cases[] = {
        {StatusNotLocked, "  ERROR Record not locked"},
        {StatusEndOfTable, "  ERROR At end of table"},
        {StatusRecordNotFound, "  ERROR Record not found"},
        {StatusLockedByOther, "  ERROR Record locked by another user"},
        {StatusEngineBase + SQLITE_BUSY, "  ERROR database is locked"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_EQ(ReportDbError(c.status), c.status);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, c.text);
        EXPECT_EQ(boxes.shown()[0].caption, "BDE Error");
        EXPECT_EQ(boxes.shown()[0].flags, BoxFlags);
    }
}

} // namespace
} // namespace quorvel
