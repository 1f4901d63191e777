#include "holidays/DefinitionBatch.h"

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
    }
    return db.CommitChanges();
}

} // namespace quorvel
