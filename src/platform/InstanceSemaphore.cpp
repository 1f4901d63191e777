#include "platform/InstanceSemaphore.h"

#include "platform/XdgPaths.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder holding the slot files; see the class comment for the order of choice.
std::string runtimeFolderPath() {
    if (std::string overridden = environment("QUORVEL_RUNTIME_DIR"); !overridden.empty())
        return overridden;
    if (const std::filesystem::path xdgDir = xdg::runtimeDir(); !xdgDir.empty())
        return (xdgDir / "Quorvel").string();
    return "/tmp/quorvel-" + std::to_string(geteuid());
}

// Opens the folder, creating it private to the user. O_NOFOLLOW and the checks on the opened
// descriptor stop a planted symlink or someone else's folder from standing in for ours.
int openRuntimeFolder() {
    const std::string path = runtimeFolderPath();
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return -1;
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
        (info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

int openSlot(int folderFd, int slot) {
    const std::string name = std::string(InstanceSemaphore::Name) + ".slot" + std::to_string(slot);
    const int fd = openat(folderFd, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        close(fd);
        return -1;
    }
    return fd;
}

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET; // start 0, length 0: the whole file
    return lock;
}

// Open-file-description locks belong to the descriptor, not the process, so two objects in one
// process exclude each other exactly as two processes do, and closing one never drops the other.
bool setLock(int fd, short type) {
    struct flock lock = wholeFile(type);
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// 1 when another descriptor holds the slot, 0 when it is free, -1 when that cannot be told.
// Asking places no lock, so looking never makes a starting instance find the slot taken.
int lockedElsewhere(int fd) {
    struct flock lock = wholeFile(F_WRLCK);
    if (fcntl(fd, F_OFD_GETLK, &lock) != 0)
        return -1;
    return lock.l_type == F_UNLCK ? 0 : 1;
}

} // namespace

InstanceSemaphore::InstanceSemaphore() {
    m_slotFds.fill(-1);
    const int folderFd = openRuntimeFolder();
    if (folderFd < 0)
        return;
    m_valid = true;
    for (int slot = 0; slot < MaximumCount; ++slot) {
        m_slotFds[slot] = openSlot(folderFd, slot);
        m_valid = m_valid && m_slotFds[slot] >= 0;
    }
    close(folderFd);
    if (!m_valid) {
        for (int& fd : m_slotFds) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
    }
}

InstanceSemaphore::~InstanceSemaphore() {
    // Closing the last descriptor of each slot drops its lock, giving back what is held.
    for (int fd : m_slotFds) {
        if (fd >= 0)
            close(fd);
    }
}

bool InstanceSemaphore::holds(int slot) const {
    return std::find(m_held.begin(), m_held.end(), slot) != m_held.end();
}

bool InstanceSemaphore::tryAcquire() {
    if (!m_valid)
        return false;
    for (int slot = 0; slot < MaximumCount; ++slot) {
        if (!holds(slot) && setLock(m_slotFds[slot], F_WRLCK)) {
            m_held.push_back(slot);
            return true;
        }
    }
    return false;
}

long InstanceSemaphore::freeCount() const {
    long free = 0;
    for (int slot = 0; slot < MaximumCount; ++slot) {
        if (holds(slot))
            continue;
        const int locked = lockedElsewhere(m_slotFds[slot]);
        if (locked < 0)
            return -1;
        free += locked == 0 ? 1 : 0;
    }
    return free;
}

bool InstanceSemaphore::release(long* previousCount) {
    if (!m_valid || m_held.empty())
        return false;
    const long free = freeCount();
    if (free < 0 || !setLock(m_slotFds[m_held.back()], F_UNLCK))
        return false;
    m_held.pop_back();
    if (previousCount)
        *previousCount = free;
    return true;
}

bool InstanceSemaphore::acquire() {
    return tryAcquire();
}

} // namespace quorvel
