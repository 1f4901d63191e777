#include "holidays/admission/DefinitionBatch.h"

#include <string>

namespace quorvel {

StoreStatus addDefinitions(HolidayStore& store, std::span<const HolidayRow> rows) {
    HolidayStore::Transaction transaction(store);
    if (transaction.error())
        return transaction.error();
    for (const HolidayRow& row : rows) {
        const HolidayStore::InsertResult added = store.insert(row);
        if (added.outcome == HolidayStore::Insert::Failed)
            return added.error;
        // The keys were checked free before: taken now, the table changed under us or is
        // damaged, and no add of the batch may be reported.
        if (added.outcome == HolidayStore::Insert::KeyTaken)
            return storeFault(StoreError::Fault::KeyTaken,
                              {std::to_string(row.year) + "-" + std::to_string(row.month) + "-" +
                               std::to_string(row.day) + " " + row.description});
    }
    return transaction.commit();
}

} // namespace quorvel
