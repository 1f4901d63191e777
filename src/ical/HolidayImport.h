#pragma once

#include "holidays/storage/HolidayRow.h"
#include "holidays/storage/HolidayStore.h"
#include "ical/ImportPlan.h"
#include "ical/YearRange.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel::ical {

// What an import did, or would do, and the text that tells it.
struct ImportResult {
    enum class Outcome {
        Imported,  // the definitions are stored (possibly none)
        Previewed, // a dry run: nothing was written
        Refused,   // nothing was written; `problem` says why
    };
    Outcome outcome = Outcome::Refused;
    std::string file;
    std::size_t recurringAdded = 0; // added, or to be added by a dry run
    std::size_t singleAdded = 0;
    std::size_t alreadyDefined = 0;    // a base date already stored or already marked
    std::vector<SkippedEvent> skipped; // the first few of each reason
    SkipCounts skippedCounts{};        // all of them
    std::string problem;
    // Why the holiday table refused, for the caller to show before `problem`.
    StoreStatus error;

    bool refused() const { return outcome == Outcome::Refused; }
    // The holidays must be loaded again.
    bool tableChanged() const {
        return outcome == Outcome::Imported && recurringAdded + singleAdded > 0;
    }
    // Several lines, each ending in a line break.
    std::string text() const;
};

// Imports the all-day events of the iCalendar file `path` into the holiday table, as marking
// them one by one in the window would, but all or nothing: a definition whose base date is
// stored or already marked is left out and counted, the rest are stored in one transaction.
// A file that cannot be read or is no iCalendar, and a table that refuses a row, leave the
// table as it was (the table's refusal in `error`, for the caller to show first). The caller checks
// that this is the sole instance, and reloads the holidays when tableChanged().
ImportResult importHolidays(HolidayStore& store, const std::string& path, YearRange years,
                            DryRun dryRun);

// The same as a dry run against the definitions `stored` yields (a table that does not exist
// yet holds none).
ImportResult previewImport(HolidayRows& stored, const std::string& path, YearRange years);

} // namespace quorvel::ical
