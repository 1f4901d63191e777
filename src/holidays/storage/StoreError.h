#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// Why the holiday store could not do what it was asked: SQLite's own result code and message,
// or one of the store's own faults with its words. Shown to the user once, by the window or the
// command line (storeErrorMessage).
struct StoreError {
    enum class Fault {
        Engine,             // SQLite refused; code and text are its own
        NoTable,            // the file holds no HOLIDAY table
        NotPlainTable,      // a view, a virtual table, computed columns or indexes
        NoPrimaryKey,       // a HOLIDAY without a key to read it in order by
        NotHolidayLayout,   // not the nine fields keyed by TYPE, YEAR, MONTH, DAY
        UnsafeFile,         // a symlink, not a regular file, or another user's
        LockFile,           // the row-lock file cannot be used
        DamagedRow,         // a value of another kind than its field's, or none in its key
        KeyTaken,           // a row of a batch whose key was stored meanwhile
        TooManyDefinitions, // more rows than a load takes
        ReadOnly,           // the store was opened for reading
        LockedByOther,      // another process holds the row's lock
        NotFound,           // no row has the key
    };

    Fault fault = Fault::Engine;
    int code = 0;     // SQLite's extended result code (for the store's own faults, the closest)
    std::string text; // SQLite's message, or the store's own for its faults
    std::vector<std::string> context; // at most four lines: the file first, then what failed
};

// None when the operation was done.
using StoreStatus = std::optional<StoreError>;

StoreError engineError(int code, std::string text, std::vector<std::string> context);
StoreError storeFault(StoreError::Fault fault, std::vector<std::string> context);
// A fault told in other words than its own (the system's reason for it).
StoreError storeFault(StoreError::Fault fault, std::string text, std::vector<std::string> context);
const char* faultText(StoreError::Fault fault);

// "  ERROR <text>", then each context line on a line of its own, indented four spaces.
std::string storeErrorMessage(const StoreError& error);
// "<file>: <text>", for a line that names the file first.
std::string storeErrorLine(const StoreError& error);

// The caption of the box that shows a store error.
inline constexpr char StoreErrorCaption[] = "BDE Error";

} // namespace quorvel
