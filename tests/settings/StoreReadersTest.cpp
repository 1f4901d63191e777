#include "StoreFixture.h"
#include "settings/SelectionSettings.h"

#include <filesystem>
#include <sqlite3.h>

namespace quorvel::testing {
namespace {

using StoreReaders = StoreFixture;

// A writer that died with committed values in its log: a reader sees them, and leaves the
// file and the log as they were (no checkpoint, no removal).
TEST_F(StoreReaders, ReadWhatACrashedWriterCommittedAndChangeNothing) {
    ASSERT_FALSE(writeCalc(settings, CalcSettings{1}).failed());
    settings.release();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE vals SET data = x'03000000' WHERE name = 'sel' AND key = "
                           "(SELECT id FROM keys WHERE path LIKE '%\\Calc')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(std::filesystem::exists(storeFile() + "-wal"));
    const std::string file = readFileBytes(storeFile());
    const std::string log = readFileBytes(storeFile() + "-wal");

    {
        Settings reader(storeFile());
        EXPECT_EQ(readCalc(reader).sel, 3);
        EXPECT_EQ(readActual(reader).sel, 0);
    }
    EXPECT_TRUE(readFileBytes(storeFile()) == file);
    ASSERT_TRUE(std::filesystem::exists(storeFile() + "-wal"));
    EXPECT_TRUE(readFileBytes(storeFile() + "-wal") == log);

    // The next write takes it from there.
    ASSERT_FALSE(writeActual(settings, ActualSettings{2}).failed());
    EXPECT_EQ(readCalc(settings).sel, 3);
    EXPECT_EQ(readActual(settings).sel, 2);
}

} // namespace
} // namespace quorvel::testing
