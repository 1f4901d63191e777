#include "holidays/storage/RowLockFile.h"

#include "holidays/storage/DbError.h"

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

DbStatus RowLockFile::openFile() {
    if (m_fd >= 0) {
        return StatusOk;
    }
    // Never through a planted symlink, and only a plain file of the user's own: the lock file
    // is made beside the table, in a folder others may write to.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        recordDbError(StatusLockFileFailed, std::strerror(errno), {m_path});
        return StatusLockFileFailed;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(m_fd);
        m_fd = -1;
        recordDbError(StatusLockFileFailed, "not a regular file of this user", {m_path});
        return StatusLockFileFailed;
    }
    return StatusOk;
}

DbStatus RowLockFile::lock(std::uint64_t offset) {
    if (m_held == offset) {
        return StatusAlreadyLocked;
    }
    release();
    if (const DbStatus status = openFile()) {
        return status;
    }
    if (setLock(m_fd, F_WRLCK, offset) == 0) {
        m_held = offset;
        return StatusOk;
    }
    if (errno == EAGAIN || errno == EACCES) {
        return StatusLockedByOther;
    }
    recordDbError(StatusLockFileFailed, std::strerror(errno), {m_path});
    return StatusLockFileFailed;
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
