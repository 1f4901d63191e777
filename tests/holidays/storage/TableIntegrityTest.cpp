#include "DamagedTable.h"
#include "TableTestSupport.h"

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
        const auto store = testing::openStore(t);
        HolidayStore::Transaction transaction(*store);
        for (int i = 0; i < 600; ++i) {
            ASSERT_EQ(testing::addRow(*store, testing::holiday(1800 + i / 12, 1 + i % 12, 1,
                                                               "Holiday " + std::to_string(i))),
                      HolidayStore::Insert::Stored);
        }
        ASSERT_FALSE(transaction.commit());
    }
    ASSERT_TRUE(testing::swapCellsOfALeafPage(file));
    ASSERT_EQ(queryText(file, "PRAGMA quick_check"), "ok") << "the damage a quick check misses";
    const std::string before = fileBytes(file);

    for (const auto access : {HolidayStore::Access::ReadWrite, HolidayStore::Access::Read}) {
        const HolidayStore::Opening opened =
            HolidayStore::open(t.directory(), access, HolidayStore::Creation::IfMissing);
        EXPECT_FALSE(opened.store);
        ASSERT_TRUE(opened.error.has_value());
        EXPECT_EQ(storeErrorLine(*opened.error), file + ": database disk image is malformed");
        EXPECT_EQ(opened.error->context,
                  (std::vector<std::string>{file, "row not in PRIMARY KEY order for HOLIDAY"}));
        EXPECT_TRUE(fileBytes(file) == before);
        EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
    }
}

} // namespace
} // namespace quorvel
