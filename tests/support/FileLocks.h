#pragma once

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace quorvel::testing {

// Whether a lock of someone else's covers part of `path`, asked through a descriptor of our
// own that is then closed, as a file dialog reading the folder, or any other code of the
// process, may close one.
inline bool lockedElsewhere(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET; // start 0, length 0: the whole file
    const bool locked = fd >= 0 && ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    if (fd >= 0)
        ::close(fd);
    return locked;
}

} // namespace quorvel::testing
