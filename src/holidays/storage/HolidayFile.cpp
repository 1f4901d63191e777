#include "holidays/storage/HolidayFile.h"

#include "sqlite/SqlStatement.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quorvel {
namespace {

// Up to three instances share a table; a writer waits this long for another's commit.
constexpr std::chrono::milliseconds BusyTimeout{5000};
// The byte of a -shm file every connection that has the log open holds a shared lock on.
constexpr off_t ShmInUseByte = 128;
// SQLite's shared-lock range of a database file: a reader's lock on it keeps any writer from
// the exclusive lock it needs to write the file itself (a commit without a log, a checkpoint).
constexpr off_t SharedLockFirst = 0x40000002;
constexpr off_t SharedLockSize = 510;

const char* const LogSuffixes[] = {"-wal", "-shm"};

long long nanoseconds(const struct timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

bool fileHasContent(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && info.st_size > 0;
}

// Whether some connection, in any process, has the log of the table open now.
bool logInUse(const std::string& shmPath) {
    const int fd = ::open(shmPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false; // without a -shm no connection uses the log
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = ShmInUseByte;
    lock.l_len = 1;
    const bool inUse = ::fcntl(fd, F_OFD_GETLK, &lock) != 0 || lock.l_type != F_UNLCK;
    ::close(fd);
    return inUse;
}

} // namespace

HolidayFile::HolidayFile() {
    m_db.setFailureHandler([this](const SqlConnection::Failure& failure) {
        std::vector<std::string> context{m_path};
        if (!failure.sql.empty()) {
            context.emplace_back(failure.sql);
        }
        m_lastFailure = engineError(failure.code, std::string(failure.message), std::move(context));
    });
}

HolidayFile::~HolidayFile() {
    close();
}

StoreStatus HolidayFile::checkFiles(const std::string& path) {
    for (const std::string& file : {path, path + LogSuffixes[0], path + LogSuffixes[1]}) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0) {
            if (errno == ENOENT) {
                continue;
            }
            return storeFault(StoreError::Fault::UnsafeFile, std::strerror(errno), {file});
        }
        if (S_ISLNK(info.st_mode)) {
            return storeFault(StoreError::Fault::UnsafeFile, "a symbolic link", {file});
        }
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            return storeFault(StoreError::Fault::UnsafeFile, {file});
        }
    }
    return std::nullopt;
}

StoreError HolidayFile::failure(int code) const {
    if (m_lastFailure && m_lastFailure->code == code) {
        return *m_lastFailure;
    }
    return engineError(code, SqlConnection::codeText(code), {m_path});
}

StoreStatus HolidayFile::openForWriting(const std::string& path, Creation creation) {
    close();
    m_path = path;
    if (StoreStatus unsafe = checkFiles(path)) {
        return unsafe;
    }
    const auto mode = creation == Creation::CreateIfMissing
                          ? SqlConnection::Creation::CreateIfMissing
                          : SqlConnection::Creation::OpenExisting;
    if (const int code = m_db.openNoFollow(path, mode, BusyTimeout);
        !SqlConnection::succeeded(code)) {
        return failure(code);
    }
    // SQLite falls back to read-only for a write-protected file; a table to change must be
    // writable.
    if (m_db.isReadOnly()) {
        m_db.close();
        return engineError(SQLITE_READONLY, SqlConnection::codeText(SQLITE_READONLY), {path});
    }
    // The file may come from anyone: its CHECK constraints are not ours to evaluate.
    if (const int code = m_db.exec("PRAGMA ignore_check_constraints = ON");
        !SqlConnection::succeeded(code)) {
        m_db.close();
        return failure(code);
    }
    return std::nullopt;
}

HolidayFile::FileState HolidayFile::stateOf(const std::string& path) {
    FileState state;
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        state = {info.st_dev,
                 info.st_ino,
                 info.st_size,
                 nanoseconds(info.st_mtim),
                 nanoseconds(info.st_ctim),
                 false};
    }
    state.log = fileHasContent(path + LogSuffixes[0]);
    return state;
}

StoreStatus HolidayFile::openForReading(const std::string& path) {
    close();
    m_path = path;
    m_reading = true;
    if (StoreStatus unsafe = checkFiles(path)) {
        return unsafe;
    }
    m_opened = stateOf(path);
    if (m_opened.log && !logInUse(path + LogSuffixes[1])) {
        return openPrivateCopy(path);
    }
    // Without a log every committed row is in the file itself. A writer that starts while we
    // read cannot write the file under our shared lock, and one that gets around it is caught
    // by changedSinceOpened().
    m_immutable = !m_opened.log;
    if (m_immutable) {
        m_readLock = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        struct flock lock {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = SharedLockFirst;
        lock.l_len = SharedLockSize;
        if (m_readLock >= 0 && ::fcntl(m_readLock, F_OFD_SETLK, &lock) != 0) {
            ::close(m_readLock); // a writer holds the file: read beside it instead
            m_readLock = -1;
            m_immutable = false;
        }
    }
    const int code = m_db.openForReading(
        path, m_immutable ? SqlConnection::ReadMode::Immutable : SqlConnection::ReadMode::Shared,
        BusyTimeout);
    return SqlConnection::succeeded(code) ? StoreStatus() : failure(code);
}

StoreStatus HolidayFile::openPrivateCopy(const std::string& path) {
    // A crashed writer's committed rows wait in its log for a checkpoint that only a writer may
    // make; a copy of file and log, read in a folder of our own, shows them and changes nothing.
    std::error_code error;
    std::string folder = (std::filesystem::temp_directory_path(error) / "quorvel-read-XXXXXX");
    if (!::mkdtemp(folder.data())) {
        return engineError(SQLITE_CANTOPEN, std::strerror(errno), {path, folder});
    }
    m_copyFolder = folder;
    const std::string copy = folder + "/HOLIDAY.db";
    for (const char* suffix : {"", LogSuffixes[0]}) {
        std::filesystem::copy_file(path + suffix, copy + suffix, error);
        if (error) {
            return engineError(SQLITE_IOERR, error.message(), {path + suffix, copy + suffix});
        }
    }
    const int code = m_db.openNoFollow(copy, SqlConnection::Creation::OpenExisting, BusyTimeout);
    return SqlConnection::succeeded(code) ? StoreStatus() : failure(code);
}

bool HolidayFile::changedSinceOpened() const {
    if (!m_immutable) {
        return false;
    }
    const FileState now = stateOf(m_path);
    return now.log || now.device != m_opened.device || now.inode != m_opened.inode ||
           now.size != m_opened.size || now.modified != m_opened.modified ||
           now.changed != m_opened.changed;
}

void HolidayFile::close() {
    m_db.close();
    if (m_readLock >= 0) {
        ::close(m_readLock);
        m_readLock = -1;
    }
    if (!m_copyFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_copyFolder, ignored);
        m_copyFolder.clear();
    }
    m_immutable = false;
    m_reading = false;
    m_shared = false;
    m_lastFailure.reset();
}

StoreStatus HolidayFile::checkIntegrity() {
    // One row "ok", else one finding per row; the first names what is wrong. quick_check would
    // miss rows out of order.
    SqlStatement check(m_db, "PRAGMA integrity_check('HOLIDAY')");
    const bool found = check.step();
    if (!check.ok()) {
        return failure(check.resultCode());
    }
    const std::string finding = found ? check.text(0) : std::string("no result");
    if (finding == "ok") {
        return std::nullopt;
    }
    return engineError(SQLITE_CORRUPT, SqlConnection::codeText(SQLITE_CORRUPT), {m_path, finding});
}

StoreStatus HolidayFile::enterSharedMode() {
    if (m_shared) {
        return std::nullopt;
    }
    // Switching into WAL needs an exclusive lock, and SQLite answers "busy" at once rather than
    // wait when instances start together; so wait here, as long as for a writer.
    const auto deadline = std::chrono::steady_clock::now() + BusyTimeout;
    int code = SQLITE_OK;
    for (;;) {
        code = m_db.exec("PRAGMA journal_mode=WAL");
        if ((code & 0xFF) != SQLITE_BUSY || std::chrono::steady_clock::now() > deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // synchronous=FULL syncs the log at every commit, so a change is on disk when the call
    // that made it returns.
    if (SqlConnection::succeeded(code)) {
        code = m_db.exec("PRAGMA synchronous=FULL");
    }
    if (!SqlConnection::succeeded(code)) {
        return failure(code);
    }
    m_shared = true;
    return std::nullopt;
}

} // namespace quorvel
