#pragma once

#include "holidays/expansion/ConflictList.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/presets/HolidayPreset.h"
#include "holidays/storage/HolidayStore.h"

#include <string>
#include <vector>

namespace quorvel {

struct PresetResult {
    enum class Outcome {
        Added,       // everything new is stored (with DryRun::Yes: would be); maybe nothing
        Unavailable, // no such set, or its file is faulty: nothing written
        Failed,      // the table refused (error): nothing written
    };
    Outcome outcome = Outcome::Added;
    // Failed: why the table refused. Added: why the load after the add failed, if it did.
    StoreStatus error;
    std::string problem; // Unavailable: why, to show after "Nothing was added: "
    // The definitions stored (or that would be), recurring ones first, each in the set's
    // order ...
    std::vector<HolidayRow> added;
    // ... and those left out because their base date is stored or marked already.
    std::vector<HolidayRow> alreadyDefined;
    // The conflicts of every stored definition once the set is in (would be, for a dry run).
    ConflictList conflicts;
    // What was asked, for the summary.
    std::string set;
    YearRange years;
    DryRun dryRun = DryRun::No;

    // One line: "us-federal 2020-2035: 11 definitions added, 0 already defined, 0 conflicts",
    // or "Nothing was added: <problem>".
    std::string summary() const;
};

// Adds the holidays of `preset` in `years` to the table, all in one transaction or none, as
// marking writes each one, then loads `calendar` again (so its conflictsFound() tells whether
// to offer the conflicts). A definition whose base date is stored or marked already is left
// out (admitDefinitions), so what is stored stays as it is. With DryRun::Yes nothing is
// written and `calendar` is left alone. The caller has checked that no other instance runs.
PresetResult addPreset(HolidayStore& store, HolidayCalendar& calendar, const HolidayPreset& preset,
                       YearRange years, DryRun dryRun);
// The same for the installed set called `name` (PresetLibrary::installed()).
PresetResult addPreset(HolidayStore& store, HolidayCalendar& calendar, const std::string& name,
                       YearRange years, DryRun dryRun);

// What adding `preset` to a table that does not exist yet would add.
PresetResult previewPreset(const HolidayPreset& preset, YearRange years);

} // namespace quorvel
