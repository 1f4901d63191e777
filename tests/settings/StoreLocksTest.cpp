#include "FileLocks.h"
#include "StoreFixture.h"

namespace quorvel::testing {
namespace {

class StoreLocks : public StoreFixture {};

// The window keeps its store open for its whole life; other code of the process closing a
// descriptor of the file must not strip it of its locks, or another instance closing would
// take the log the window still writes to.
TEST_F(StoreLocks, OutliveAnotherDescriptorOfTheFileClosedInTheProcess) {
    putDword("Software\\Quorvel\\Version 2.5\\Count", "hol", 0);
    for (const std::string& path : {storeFile(), storeFile() + "-shm"}) {
        EXPECT_TRUE(lockedElsewhere(path)) << path;
        EXPECT_TRUE(lockedElsewhere(path)) << path << " after a close";
    }
    putDword("Software\\Quorvel\\Version 2.5\\Count", "late", 0);
    EXPECT_TRUE(registryErrors().empty());
}

} // namespace
} // namespace quorvel::testing
