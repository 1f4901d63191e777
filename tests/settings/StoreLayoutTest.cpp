#include "settings/StoreLayout.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace quorvel {
namespace {

// The written-out object list is what the script really makes: a change of one without the
// other would take every store made by this program for a foreign database.
TEST(StoreLayout, ObjectsAreWhatTheSchemaMakes) {
    SqlConnection memory;
    ASSERT_EQ(memory.open(":memory:", SqlConnection::Creation::CreateIfMissing,
                          std::chrono::milliseconds{0}),
              SQLITE_OK);
    ASSERT_EQ(memory.exec(StoreSchema), SQLITE_OK);
    std::vector<std::string> made;
    ASSERT_EQ(listStoreObjects(memory, made), SQLITE_OK);
    EXPECT_EQ(made, std::vector<std::string>(StoreObjects.begin(), StoreObjects.end()));
    EXPECT_TRUE(isStoreLayout(made));
    made.pop_back();
    EXPECT_FALSE(isStoreLayout(made));
}

} // namespace
} // namespace quorvel
