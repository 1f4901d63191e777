#include "platform/ChangeClaim.h"

#include "platform/InstanceSemaphore.h"
#include "platform/RuntimeFolder.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace quorvel {
namespace {

std::string claimFileName(const std::string& name) {
    return name + ".change";
}

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET; // start 0, length 0: the whole file
    return lock;
}

int openClaimFile(const std::string& name, RuntimeOpen mode) {
    const int folderFd = openRuntimeFolder(mode);
    if (folderFd < 0)
        return -1;
    const int fd = openPrivateFile(folderFd, claimFileName(name), mode);
    close(folderFd);
    return fd;
}

} // namespace

ChangeClaim::Outcome ChangeClaim::take() {
    if (held())
        return Outcome::Held;
    const int fd = openClaimFile(m_name, RuntimeOpen::CreateIfMissing);
    if (fd < 0)
        return Outcome::NoHandle;
    struct flock lock = wholeFile(F_WRLCK);
    if (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        close(fd);
        return Outcome::HeldElsewhere;
    }
    m_fd = fd;
    return Outcome::Held;
}

void ChangeClaim::release() {
    if (m_fd >= 0) {
        close(m_fd); // the last descriptor of the description: the lock goes with it
        m_fd = -1;
    }
}

bool ChangeClaim::heldByAnyone(const std::string& name) {
    const int fd = openClaimFile(name, RuntimeOpen::ExistingOnly);
    if (fd < 0)
        return false; // no claim file: nobody has ever claimed
    struct flock lock = wholeFile(F_WRLCK);
    const bool held = fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    close(fd);
    return held;
}

} // namespace quorvel
