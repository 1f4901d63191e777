/*
 * Builds StoreError values and turns them into text for the user. engineError() keeps the code it
 * is given, while both storeFault() forms derive one from the fault and differ only in where the
 * words come from. All three pass through withContext(), so the limit on context lines holds
 * whichever of them made the error.
 */
#include "holidays/storage/StoreError.h"

#include <sqlite3.h>
#include <utility>

namespace quorvel {
namespace {

constexpr std::size_t MaxContext = 4;

// Gives the store's own faults a SQLite result code, so code that looks only at `code` can treat
// them like engine errors.
int closestCode(StoreError::Fault fault) {
    switch (fault) {
    case StoreError::Fault::UnsafeFile:
    case StoreError::Fault::LockFile:
        return SQLITE_CANTOPEN;
    case StoreError::Fault::DamagedRow:
    case StoreError::Fault::NotHolidayLayout:
    case StoreError::Fault::NoPrimaryKey:
        return SQLITE_CORRUPT;
    case StoreError::Fault::KeyTaken:
        return SQLITE_CONSTRAINT;
    case StoreError::Fault::ReadOnly:
        return SQLITE_READONLY;
    case StoreError::Fault::TooManyDefinitions:
        return SQLITE_FULL;
    case StoreError::Fault::LockedByOther:
        return SQLITE_BUSY;
    case StoreError::Fault::NotFound:
        return SQLITE_NOTFOUND;
    // Engine, NoTable and NotPlainTable end here, as would a new fault without a case of its own.
    default:
        return SQLITE_ERROR;
    }
}

StoreError withContext(StoreError error, std::vector<std::string> context) {
    // Cuts from the end, so the file name, which goes first, is kept: six lines become the first
    // four.
    if (context.size() > MaxContext) {
        context.resize(MaxContext);
    }
    error.context = std::move(context);
    return error;
}

} // namespace

StoreError engineError(int code, std::string text, std::vector<std::string> context) {
    return withContext({StoreError::Fault::Engine, code, std::move(text), {}}, std::move(context));
}

StoreError storeFault(StoreError::Fault fault, std::vector<std::string> context) {
    return withContext({fault, closestCode(fault), faultText(fault), {}}, std::move(context));
}

StoreError storeFault(StoreError::Fault fault, std::string text, std::vector<std::string> context) {
    return withContext({fault, closestCode(fault), std::move(text), {}}, std::move(context));
}

const char* faultText(StoreError::Fault fault) {
    switch (fault) {
    case StoreError::Fault::Engine:
        return "Engine error";
    case StoreError::Fault::NoTable:
        return "Table does not exist";
    case StoreError::Fault::NotPlainTable:
        return "Table is not a plain table";
    case StoreError::Fault::NoPrimaryKey:
        return "Table has no primary key";
    case StoreError::Fault::NotHolidayLayout:
        return "Table is not a holiday table";
    case StoreError::Fault::UnsafeFile:
        return "not a regular file of this user";
    case StoreError::Fault::LockFile:
        return "Record lock file cannot be used";
    case StoreError::Fault::DamagedRow:
        return "Damaged row: a value is not of its field's kind";
    case StoreError::Fault::KeyTaken:
        return "A row with that key is already stored";
    case StoreError::Fault::TooManyDefinitions:
        return "Too many holiday definitions";
    case StoreError::Fault::ReadOnly:
        return "the table was opened for reading only";
    case StoreError::Fault::LockedByOther:
        return "Record locked by another user";
    case StoreError::Fault::NotFound:
        return "Record not found";
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets the
    // compiler warn when a new fault has no words.
    return "Unknown error";
}

std::string storeErrorMessage(const StoreError& error) {
    std::string text = "  ERROR " + error.text;
    for (const std::string& line : error.context) {
        // Callers may pass an empty detail; skipping it avoids a line of bare indentation.
        if (!line.empty()) {
            text += "\r\n    " + line;
        }
    }
    return text;
}

std::string storeErrorLine(const StoreError& error) {
    // With the context {"HOLIDAY.db", "x"} and the text "Record not found" this gives "HOLIDAY.db:
    // Record not found"; later context lines are dropped.
    return error.context.empty() ? error.text : error.context.front() + ": " + error.text;
}

} // namespace quorvel
