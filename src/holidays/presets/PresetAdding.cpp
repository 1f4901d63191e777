#include "holidays/presets/PresetAdding.h"

#include "holidays/admission/DefinitionAdmission.h"
#include "holidays/admission/DefinitionBatch.h"
#include "holidays/presets/PresetLibrary.h"
#include "holidays/presets/PresetRows.h"
#include "holidays/storage/RowList.h"

#include <algorithm>
#include <tuple>

namespace quorvel {
namespace {

// The conflicts a load of `stored` and `added` together finds, read in key order as the
// table would serve them.
ConflictList conflictsOf(std::vector<HolidayRow> rows, const std::vector<HolidayRow>& added) {
    rows.insert(rows.end(), added.begin(), added.end());
    std::stable_sort(rows.begin(), rows.end(), [](const HolidayRow& a, const HolidayRow& b) {
        return std::tie(a.type, a.year, a.month, a.day) < std::tie(b.type, b.year, b.month, b.day);
    });
    RowList source(rows);
    HolidayCalendar scratch;
    scratch.LoadHolidays(source);
    return scratch.conflicts();
}

PresetResult outcome(PresetResult::Outcome outcome, std::string problem = {}) {
    PresetResult result;
    result.outcome = outcome;
    result.problem = std::move(problem);
    return result;
}

PresetResult asked(PresetResult result, const std::string& set, YearRange years, DryRun dryRun) {
    result.set = set;
    result.years = years;
    result.dryRun = dryRun;
    return result;
}

// What adding `preset` to `table` would do; the rows the table already holds go to `stored`.
PresetResult decide(HolidayRows& table, const HolidayPreset& preset, YearRange years,
                    std::vector<HolidayRow>& stored, DryRun dryRun) {
    const PresetRows rows = presetRows(preset, years);
    if (!rows.problem.empty())
        return asked(outcome(PresetResult::Outcome::Unavailable,
                             "the holiday set " + preset.name + ", " + rows.problem),
                     preset.name, years, dryRun);
    Admission admission;
    if (StoreStatus error = admitDefinitions(table, rows.rows, admission)) {
        PresetResult failed = outcome(PresetResult::Outcome::Failed);
        failed.error = std::move(error);
        return asked(std::move(failed), preset.name, years, dryRun);
    }
    PresetResult result = asked({}, preset.name, years, dryRun);
    result.added = std::move(admission.toAdd);
    result.alreadyDefined = std::move(admission.alreadyDefined);
    stored = std::move(admission.stored);
    return result;
}

} // namespace

std::string PresetResult::summary() const {
    if (outcome != Outcome::Added)
        return "Nothing was added" + (problem.empty() ? std::string() : ": " + problem);
    return set + " " + std::to_string(years.first) + "-" + std::to_string(years.last) + ": " +
           std::to_string(added.size()) +
           (dryRun == DryRun::Yes ? " definitions would be added, " : " definitions added, ") +
           std::to_string(alreadyDefined.size()) + " already defined, " +
           std::to_string(conflicts.size()) + " conflicts";
}

PresetResult addPreset(HolidayStore& store, HolidayCalendar& calendar, const HolidayPreset& preset,
                       YearRange years, DryRun dryRun) {
    std::vector<HolidayRow> stored;
    PresetResult result = decide(store, preset, years, stored, dryRun);
    if (result.outcome != PresetResult::Outcome::Added)
        return result;
    if (dryRun == DryRun::Yes) {
        result.conflicts = conflictsOf(std::move(stored), result.added);
        return result;
    }
    if (!result.added.empty()) {
        if (StoreStatus error = addDefinitions(store, result.added)) {
            PresetResult failed = outcome(PresetResult::Outcome::Failed);
            failed.error = std::move(error);
            return asked(std::move(failed), preset.name, years, dryRun);
        }
        calendar.clearConflictsFound();
        result.error = calendar.LoadHolidays(store);
    }
    result.conflicts = calendar.conflicts();
    return result;
}

PresetResult addPreset(HolidayStore& store, HolidayCalendar& calendar, const std::string& name,
                       YearRange years, DryRun dryRun) {
    const PresetParse parse = PresetLibrary::installed().load(name);
    if (!parse.preset)
        return asked(outcome(PresetResult::Outcome::Unavailable, parse.problem), name, years,
                     dryRun);
    return addPreset(store, calendar, *parse.preset, years, dryRun);
}

PresetResult previewPreset(const HolidayPreset& preset, YearRange years) {
    const std::vector<HolidayRow> none;
    RowList empty(none);
    std::vector<HolidayRow> stored;
    PresetResult result = decide(empty, preset, years, stored, DryRun::Yes);
    if (result.outcome == PresetResult::Outcome::Added)
        result.conflicts = conflictsOf({}, result.added);
    return result;
}

} // namespace quorvel
