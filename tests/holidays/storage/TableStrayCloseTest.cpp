#include "TableChild.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::readAll;
using testing::TableDir;

const std::vector<std::string> BothRows = {"1 2024-12-24 'Added' 0..0 '' ''",
                                           "1 2025-1-1 'Added' 0..0 '' ''"};

// A file dialog reading the folder opens and closes the table's files on the window's own
// thread. Its close must not take the window's locks with it: otherwise the next instance to
// close believes it is the last, checkpoints and deletes the log the window still writes to.
TEST(TableStrayClose, AnotherDescriptorClosedInTheProcessKeepsItsLocks) {
    TableDir t;
    testing::TableChild window("serve", t.directory());
    ASSERT_TRUE(window.started());
    ASSERT_EQ(window.readLine(), "ready");
    ASSERT_EQ(window.ask("add 2024 12 24"), "stored");
    ASSERT_EQ(window.ask("touch"), "0"); // all three files exist and were opened and closed

    // another instance opens the table and closes it again
    EXPECT_EQ(readAll(*testing::openStore(t)).size(), 1u);
    ASSERT_EQ(window.ask("add 2025 1 1"), "stored");
    EXPECT_EQ(readAll(*testing::openStore(t)), BothRows);

    window.kill();
    EXPECT_EQ(readAll(*testing::openStore(t)), BothRows);
}

} // namespace
} // namespace quorvel
