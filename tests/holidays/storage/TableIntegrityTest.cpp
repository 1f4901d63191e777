#include "DamagedTable.h"
#include "TableTestSupport.h"
#include "holidays/storage/DbError.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::fileBytes;
using testing::queryText;
using testing::TableDir;

TEST(TableIntegrity, ADamagedTableIsRefusedAtOpenAndLeftAsItWas) {
    TableDir t;
    const std::string file = t.file("HOLIDAY.db");
    {
        HolidayDB db(t.env);
        ASSERT_EQ(db.BeginChanges(), StatusOk);
        for (int i = 0; i < 600; ++i) {
            ASSERT_EQ(testing::addRow(db, testing::holiday(1800 + i / 12, 1 + i % 12, 1,
                                                           "Holiday " + std::to_string(i))),
                      StatusOk);
        }
        ASSERT_EQ(db.CommitChanges(), StatusOk);
    }
    ASSERT_TRUE(testing::swapCellsOfALeafPage(file));
    ASSERT_EQ(queryText(file, "PRAGMA quick_check"), "ok") << "the damage a quick check misses";
    const std::string before = fileBytes(file);

    for (const TableAccess access : {TableAccess::ReadWrite, TableAccess::Read}) {
        try {
            HolidayDB db(t.env, access);
            ADD_FAILURE() << "opened";
        } catch (const PXException& e) {
            EXPECT_EQ(e.text, file + ": database disk image is malformed\nCreate failed");
        }
        EXPECT_EQ(lastDbError().context,
                  (std::vector<std::string>{file, "row not in PRIMARY KEY order for HOLIDAY"}));
        EXPECT_TRUE(fileBytes(file) == before);
        EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    }
}

} // namespace
} // namespace quorvel
