#include "sqlite/LockKeeper.h"

#include "sqlite/SqliteLibrary.h"

#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <pthread.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quorvel {
namespace {

using FileId = std::pair<dev_t, ino_t>;

// The private lock descriptor of each file SQLite holds locks on. Each keeps its file alive,
// so an inode number in here is never reused while it is listed.
struct Keepers {
    std::mutex mutex;
    std::map<FileId, int> descriptors;
};

Keepers& keepers() {
    static Keepers* const instance = new Keepers; // outlives every static connection
    return *instance;
}

using CloseCall = int (*)(int);
CloseCall sqliteClose = nullptr; // SQLite's own close, set once before any file opens

bool fileIdOf(int fd, FileId& id) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return false;
    }
    id = {info.st_dev, info.st_ino};
    return true;
}

// A new open file description of the file behind `fd`, with the same access, so that it can
// take the same kinds of lock; -1 where /proc is not there to reopen it through.
int reopen(int fd, const FileId& id) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0) {
        return -1;
    }
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    const int keeper = ::open(path, (flags & O_ACCMODE) | O_CLOEXEC | O_NOCTTY);
    FileId opened{};
    if (keeper >= 0 && (!fileIdOf(keeper, opened) || opened != id)) {
        ::close(keeper);
        return -1;
    }
    return keeper;
}

int keeperFor(int fd) {
    FileId id{};
    if (!fileIdOf(fd, id)) {
        return -1;
    }
    Keepers& k = keepers();
    const std::lock_guard<std::mutex> guard(k.mutex);
    if (const auto found = k.descriptors.find(id); found != k.descriptors.end()) {
        return found->second;
    }
    const int keeper = reopen(fd, id);
    if (keeper >= 0) {
        k.descriptors.emplace(id, keeper);
    }
    return keeper;
}

int ofdCommand(int command) {
    switch (command) {
    case F_SETLK:
        return F_OFD_SETLK;
    case F_SETLKW:
        return F_OFD_SETLKW;
    case F_GETLK:
        return F_OFD_GETLK;
    default:
        return -1;
    }
}

// SQLite passes an argument with every fcntl it makes.
int keptFcntl(int fd, int command, ...) {
    std::va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    const int ofd = ofdCommand(command);
    if (ofd < 0) {
        return ::fcntl(fd, command, argument);
    }
    // Without a keeper the lock still belongs to SQLite's own descriptor: immune to stray
    // closes, though two connections of this process would then exclude each other.
    const int keeper = keeperFor(fd);
    auto* lock = static_cast<struct flock*>(argument);
    struct flock request = *lock;
    request.l_pid = 0; // required of open-file-description locks
    const int result = ::fcntl(keeper >= 0 ? keeper : fd, ofd, &request);
    if (result == 0 && command == F_GETLK) {
        *lock = request;
    }
    return result;
}

// SQLite closes a file's descriptor only once this process holds no lock on the file, since
// with POSIX locks the close would drop them all: so the keeper goes with it.
int keptClose(int fd) {
    FileId id{};
    if (fileIdOf(fd, id)) {
        Keepers& k = keepers();
        const std::lock_guard<std::mutex> guard(k.mutex);
        if (const auto found = k.descriptors.find(id); found != k.descriptors.end()) {
            ::close(found->second);
            k.descriptors.erase(found);
        }
    }
    return sqliteClose(fd);
}

// A child made by fork() inherits the keepers, which are the parent's open file descriptions:
// its own locks must not be taken on them, nor its unlocks let go of the parent's. It starts
// with none; the mutex is held across the fork so that the child's copy is consistent.
void beforeFork() {
    keepers().mutex.lock();
}

void afterForkInParent() {
    keepers().mutex.unlock();
}

void afterForkInChild() {
    Keepers& k = keepers();
    for (const auto& [id, descriptor] : k.descriptors) {
        ::close(descriptor); // the parent's copy keeps the description and its locks
    }
    k.descriptors.clear();
    k.mutex.unlock();
}

bool install() {
    if (pthread_atfork(beforeFork, afterForkInParent, afterForkInChild) != 0) {
        return false;
    }
    sqlite3_vfs* vfs = sqlite().vfs_find(nullptr);
    if (!vfs || vfs->iVersion < 3 || !vfs->xSetSystemCall || !vfs->xGetSystemCall) {
        return false;
    }
    // The unix VFSes share one table of system calls, so the default one stands for all.
    sqliteClose = reinterpret_cast<CloseCall>(vfs->xGetSystemCall(vfs, "close"));
    if (!sqliteClose) {
        return false;
    }
    if (vfs->xSetSystemCall(vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(keptClose)) !=
        SQLITE_OK) {
        return false;
    }
    if (vfs->xSetSystemCall(vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(keptFcntl)) !=
        SQLITE_OK) {
        vfs->xSetSystemCall(vfs, "close", reinterpret_cast<sqlite3_syscall_ptr>(sqliteClose));
        return false;
    }
    return true;
}

} // namespace

bool installLockKeeper() {
    static const bool installed = install();
    return installed;
}

// Before main, in a process that links SQLite: a file opened through SQLite directly, before
// the first SqlConnection, is kept too, so no file of the process is ever locked both ways.
// Where SQLite is loaded on demand, only a SqlConnection, which installs the keeper first,
// reaches it.
[[maybe_unused]] const bool lockKeeperAtStart = sqliteLinked() && installLockKeeper();

} // namespace quorvel
