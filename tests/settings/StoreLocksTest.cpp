#include "StoreFixture.h"

#include <fcntl.h>
#include <unistd.h>

namespace quorvel::testing {
namespace {

// Whether a lock of someone else's covers part of `path`, asked through a descriptor of our
// own that is then closed, as a file dialog reading the folder would.
bool lockedElsewhere(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET; // start 0, length 0: the whole file
    const bool locked = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    if (fd >= 0)
        ::close(fd);
    return locked;
}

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
