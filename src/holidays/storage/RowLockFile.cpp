#include "holidays/storage/RowLockFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

int setLock(int fd, short type, std::uint64_t offset) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = static_cast<off_t>(offset);
    lock.l_len = 1;
    lock.l_pid = 0; // required for open-file-description locks
    return fcntl(fd, F_OFD_SETLK, &lock);
}

} // namespace

StoreStatus RowLockFile::openFile() {
    if (m_fd >= 0) {
        return std::nullopt;
    }
    // Never through a planted symlink, and only a plain file of the user's own: the lock file
    // is made beside the table, in a folder others may write to.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        return storeFault(StoreError::Fault::LockFile, std::strerror(errno), {m_path});
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(m_fd);
        m_fd = -1;
        return storeFault(StoreError::Fault::LockFile, "not a regular file of this user", {m_path});
    }
    return std::nullopt;
}

RowLockFile::Outcome RowLockFile::lock(std::uint64_t offset, StoreStatus& error) {
    if (m_held == offset) {
        return Outcome::Held;
    }
    release();
    if ((error = openFile())) {
        return Outcome::Failed;
    }
    if (setLock(m_fd, F_WRLCK, offset) == 0) {
        m_held = offset;
        return Outcome::Held;
    }
    if (errno == EAGAIN || errno == EACCES) {
        return Outcome::HeldByOther;
    }
    error = storeFault(StoreError::Fault::LockFile, std::strerror(errno), {m_path});
    return Outcome::Failed;
}

void RowLockFile::release() {
    if (m_held && m_fd >= 0) {
        // Unlocking a range this descriptor holds cannot fail short of a bad descriptor.
        setLock(m_fd, F_UNLCK, *m_held);
    }
    m_held.reset();
}

void RowLockFile::close() {
    release();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace quorvel
