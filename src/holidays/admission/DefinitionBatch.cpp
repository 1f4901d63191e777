#include "holidays/admission/DefinitionBatch.h"

#include "holidays/storage/DbError.h"

#include <string>

namespace quorvel {
namespace {

// Rolls back whatever has not been committed when the batch ends, however it ends.
struct UncommittedRollback {
    HolidayDB& db;
    ~UncommittedRollback() {
        if (db.changesOpen())
            db.CancelChanges();
    }
};

} // namespace

DbStatus addDefinitions(HolidayDB& db, std::span<const HolidayRow> rows) {
    if (const DbStatus status = db.BeginChanges())
        return status;
    const UncommittedRollback rollback{db};
    for (const HolidayRow& row : rows) {
        db.setCurrentRow(row);
        if (const DbStatus status = db.AddRecord())
            return status;
        // The keys were checked free before: taken now, the table changed under us or is
        // damaged, and no add of the batch may be reported.
        if (!db.lastAddStored()) {
            recordDbError(StatusKeyTaken, dbStatusText(StatusKeyTaken),
                          {std::to_string(row.year) + "-" + std::to_string(row.month) + "-" +
                           std::to_string(row.day) + " " + row.description});
            return StatusKeyTaken;
        }
    }
    return db.CommitChanges();
}

} // namespace quorvel
