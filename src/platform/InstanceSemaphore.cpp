#include "platform/InstanceSemaphore.h"

#include "platform/RuntimeFolder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace quorvel {
namespace {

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

std::string InstanceSemaphore::nameFor(const std::filesystem::path& tableDir) {
    std::error_code error;
    std::filesystem::path table = std::filesystem::weakly_canonical(tableDir / "HOLIDAY.db", error);
    if (error)
        table = std::filesystem::absolute(tableDir / "HOLIDAY.db", error);
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : table.string())
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(Name) + "-" + hex;
}

InstanceSemaphore::InstanceSemaphore(std::string name) : m_name(std::move(name)) {
    m_slotFds.fill(-1);
    const int folderFd = openRuntimeFolder(RuntimeOpen::CreateIfMissing);
    if (folderFd < 0)
        return;
    m_valid = true;
    for (int slot = 0; slot < MaximumCount; ++slot) {
        m_slotFds[slot] = openPrivateFile(folderFd, m_name + ".slot" + std::to_string(slot),
                                          RuntimeOpen::CreateIfMissing);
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
