#include "FileLocks.h"
#include "StoreFixture.h"
#include "settings/SelectionSettings.h"

namespace quorvel::testing {
namespace {

class StoreLocks : public StoreFixture {};

// The window keeps its store open for its whole life; other code of the process closing a
// descriptor of the file must not strip it of its locks, or another instance closing would
// take the log the window still writes to.
TEST_F(StoreLocks, OutliveAnotherDescriptorOfTheFileClosedInTheProcess) {
    ASSERT_FALSE(writeCalc(settings, CalcSettings{1}).failed());
    for (const std::string& path : {storeFile(), storeFile() + "-shm"}) {
        EXPECT_TRUE(lockedElsewhere(path)) << path;
        EXPECT_TRUE(lockedElsewhere(path)) << path << " after a close";
    }
    EXPECT_FALSE(writeActual(settings, ActualSettings{2}).failed());
}

} // namespace
} // namespace quorvel::testing
