#include "holidays/storage/DbError.h"

#include <sqlite3.h>
#include <utility>

namespace quorvel {
namespace {

DbErrorInfo& lastError() {
    static DbErrorInfo info;
    return info;
}

} // namespace

const DbErrorInfo& lastDbError() {
    return lastError();
}

void recordDbError(DbStatus status, std::string text, std::vector<std::string> context) {
    constexpr std::size_t maxContext = 4;
    if (context.size() > maxContext) {
        context.resize(maxContext);
    }
    lastError() = {status, std::move(text), std::move(context)};
}

DbStatus statusFromSqlite(int resultCode) {
    const int primary = resultCode & 0xFF;
    if (primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE) {
        return StatusOk;
    }
    return static_cast<DbStatus>(StatusEngineBase + primary);
}

std::string dbStatusText(DbStatus status) {
    switch (status) {
    case StatusOk:
        return "No error";
    case StatusEndOfTable:
        return "At end of table";
    case StatusRecordNotFound:
        return "Record not found";
    case StatusLockedByOther:
        return "Record locked by another user";
    case StatusAlreadyLocked:
        return "Record already locked by this session";
    case StatusNotLocked:
        return "Record not locked";
    case StatusCreateRefused:
        return "Table is open or already exists";
    case StatusUnsupportedField:
        return "Unsupported field type";
    case StatusNoSuchTable:
        return "Table does not exist";
    case StatusNoPrimaryKey:
        return "Table has no primary key";
    case StatusLockFileFailed:
        return "Record lock file cannot be used";
    case StatusNotPlainTable:
        return "Table is not a plain table";
    case StatusTooManyDefinitions:
        return "Too many holiday definitions";
    case StatusDamagedRow:
        return "Damaged row: a value is not of its field's kind";
    case StatusKeyTaken:
        return "A row with that key is already stored";
    default:
        break;
    }
    if (isEngineStatus(status)) {
        return sqlite3_errstr(status - StatusEngineBase);
    }
    return "Unknown error " + std::to_string(status);
}

} // namespace quorvel
