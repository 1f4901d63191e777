#include "holidays/storage/DbEngine.h"

#include "holidays/storage/DbError.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace quorvel {

DbStatus DbEngine::initialize() {
    const int rc = sqlite3_initialize();
    const DbStatus status = statusFromSqlite(rc);
    if (status != StatusOk) {
        recordDbError(status, sqlite3_errstr(rc), {});
    }
    return status;
}

DbStatus DbEngine::openStandardDatabase(DbEnvironment& env) {
    env.database.reset();
    DbHandle handle;
    if (const DbStatus status =
            setDirectory(handle, env.directory.empty() ? std::string(".") : env.directory)) {
        return status;
    }
    env.database = std::move(handle);
    return StatusOk;
}

DbStatus DbEngine::setDirectory(DbHandle& handle, const std::string& directory) {
    struct stat info {};
    if (::stat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        const DbStatus status = statusFromSqlite(SQLITE_CANTOPEN);
        recordDbError(status, "unable to open database directory", {directory});
        return status;
    }
    handle.directory = directory;
    return StatusOk;
}

DbStatus DbEngine::shutdown() {
    const int rc = sqlite3_shutdown();
    const DbStatus status = statusFromSqlite(rc);
    if (status != StatusOk) {
        recordDbError(status, sqlite3_errstr(rc), {});
    }
    return status;
}

} // namespace quorvel
