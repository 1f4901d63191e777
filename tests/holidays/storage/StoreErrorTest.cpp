/*
 * Checks how store errors keep their cause and place, and how they are worded as a message of
 * several lines or as a single line.
 */
#include "TableTestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::TableDir;

TEST(StoreError, AnEngineFailureKeepsSQLitesCodeAndTextWithTheFile) {
    TableDir t;
    { std::ofstream(t.file("HOLIDAY.db"), std::ios::binary) << std::string(4096, '#'); }
    // The file exists but holds 4096 '#' characters, so IfMissing must not replace it and SQLite
    // rejects its header.
    const HolidayStore::Opening opened = HolidayStore::open(
        t.directory(), HolidayStore::Access::ReadWrite, HolidayStore::Creation::IfMissing);
    ASSERT_TRUE(opened.error.has_value());
    EXPECT_EQ(opened.error->fault, StoreError::Fault::Engine);
    // SQLite may return an extended code; the low byte is the primary one.
    EXPECT_EQ(opened.error->code & 0xFF, SQLITE_NOTADB);
    const std::string head = "  ERROR file is not a database\r\n    " + t.file("HOLIDAY.db");
    EXPECT_EQ(storeErrorMessage(*opened.error).substr(0, head.size()), head);
    EXPECT_EQ(storeErrorLine(*opened.error), t.file("HOLIDAY.db") + ": file is not a database");
}

// Each context entry takes a line of its own, indented by four spaces after a CRLF; with an empty
// context the message ends after its first line, for engine errors too.
TEST(StoreError, TheStoresOwnFaultsSayWhatTheyAreAndWhere) {
    struct Case {
        StoreError error;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {storeFault(StoreError::Fault::NotFound, {}), "  ERROR Record not found"},
        {storeFault(StoreError::Fault::LockedByOther, {}), "  ERROR Record locked by another user"},
        {storeFault(StoreError::Fault::DamagedRow, {"/t/HOLIDAY.db", "TYPE '1', YEAR 'x'"}),
         "  ERROR Damaged row: a value is not of its field's kind\r\n    /t/HOLIDAY.db\r\n    TYPE '1', YEAR 'x'"},
        {engineError(SQLITE_BUSY, "database is locked", {}), "  ERROR database is locked"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(storeErrorMessage(c.error), c.message);
}

} // namespace
} // namespace quorvel
