#pragma once

#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/HolidayStore.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace quorvel::cli {

// The holiday table of a database directory as the command line opens it.
class HolidayTable {
public:
    // IfMissing: a change that makes the table when it is not there. ExistingOnly: a change to
    // a table only where its file is. ReadOnly: a command that only reads, and every dry run,
    // which leave every byte of the file and the folder as they were; a folder without the
    // file, or a file without the table (empty, another program's), holds no holidays.
    enum class Creation { IfMissing, ExistingOnly, ReadOnly };

    // The table of `directory` (--db-dir; empty: $QUORVEL_DB_DIR, else the user's data folder,
    // made by the first change). False, with the reason on `err` (the file and the engine's own
    // words first), when the directory or the table cannot be used.
    bool open(const std::string& directory, Creation creation, std::ostream& err);
    // Null when the table does not exist and was not to be created.
    HolidayStore* store() { return m_store.get(); }

    // Loads every definition into `calendar`; false when a read failed (already reported),
    // so that no answer rests on half the holidays.
    bool load(HolidayCalendar& calendar);

private:
    std::unique_ptr<HolidayStore> m_store;
};

// Shows a store error as the window's database error box would (on the console: its text on
// standard error). Answers whether there was an error.
bool reportStoreError(const StoreStatus& error);

} // namespace quorvel::cli
