#include "ical/HolidayImport.h"

#include "holidays/admission/DefinitionAdmission.h"
#include "holidays/admission/DefinitionBatch.h"
#include "holidays/expansion/HolidayLoader.h"
#include "ical/IcsCalendar.h"

#include <map>

namespace quorvel::ical {
namespace {

std::string tooManyText() {
    return "the table would hold more than " + std::to_string(HolidayLoader::MaxDefinitions) +
           " definitions, more than a load reads";
}

ImportResult refusal(const std::string& path, std::string problem) {
    ImportResult result;
    result.file = path;
    result.problem = std::move(problem);
    return result;
}

// Decides the import against `stored`: the result's counts, and the rows to add.
ImportResult decide(HolidayRows& stored, const std::string& path, YearRange years,
                    std::vector<HolidayRow>& toAdd) {
    const IcsCalendar::Read read = IcsCalendar::fromFile(path);
    if (!read.calendar)
        return refusal(path, read.problem);
    ImportPlan plan(years);
    if (std::string problem =
            read.calendar->forEachEvent([&plan](const IcsEvent& event) { plan.addEvent(event); });
        !problem.empty())
        return refusal(path, problem);
    if (plan.limitReached() == ImportPlan::Limit::Steps)
        return refusal(path, "the file's repeating events name more dates than can be expanded");
    if (plan.limitReached() == ImportPlan::Limit::Definitions)
        return refusal(path, tooManyText());
    if (plan.limitReached() == ImportPlan::Limit::Unexpandable)
        return refusal(path, "the repetitions of the event '" + plan.unexpandableEvent() +
                                 "' cannot be expanded (its rule is one libical refuses, or "
                                 "it repeats too rarely to be followed past 2582)");

    Admission admission;
    if (StoreStatus error = admitDefinitions(stored, plan.rows(), admission)) {
        ImportResult refused = refusal(path, "the holiday table could not be read");
        refused.error = std::move(error);
        return refused;
    }

    ImportResult result;
    result.file = path;
    result.skipped = plan.skipped();
    result.skippedCounts = plan.skippedCounts();
    result.alreadyDefined = admission.alreadyDefined.size();
    toAdd = std::move(admission.toAdd);
    for (const HolidayRow& row : toAdd) {
        if (row.fromYear != 0)
            ++result.recurringAdded;
        else
            ++result.singleAdded;
    }
    if (admission.stored.size() + toAdd.size() > HolidayLoader::MaxDefinitions)
        return refusal(path, tooManyText());
    result.outcome = ImportResult::Outcome::Previewed;
    return result;
}

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

std::string ImportResult::text() const {
    if (outcome == Outcome::Refused)
        return "Nothing was imported: " + problem + "\n";
    const std::size_t added = recurringAdded + singleAdded;
    std::string text =
        outcome == Outcome::Previewed
            ? "Dry run of '" + file +
                  "', nothing was written: " + plural(added, "definition", "definitions") +
                  " would be added"
            : "Imported '" + file + "': " + plural(added, "definition", "definitions") + " added";
    text += " (" + std::to_string(recurringAdded) + " recurring, " + std::to_string(singleAdded) +
            " single)\n";
    if (alreadyDefined > 0)
        text += plural(alreadyDefined, "date", "dates") + " already defined, left as they were\n";
    std::size_t skippedTotal = 0;
    for (const std::size_t n : skippedCounts)
        skippedTotal += n;
    if (skippedTotal == 0)
        return text;
    text += "Skipped " + plural(skippedTotal, "event", "events") + ":\n";
    std::map<SkipReason, std::vector<std::string>> byReason;
    for (const SkippedEvent& event : skipped)
        byReason[event.reason].push_back(event.summary.empty() ? "(no summary)" : event.summary);
    for (const auto& [reason, names] : byReason) {
        const std::size_t count = skippedCounts[static_cast<std::size_t>(reason)];
        text += "  " + std::string(skipReasonText(reason)) + " (" + std::to_string(count) + "): ";
        for (std::size_t i = 0; i < names.size(); ++i)
            text += (i ? ", " : "") + names[i];
        if (count > names.size())
            text += ", and " + std::to_string(count - names.size()) + " more";
        text += "\n";
    }
    return text;
}

ImportResult previewImport(HolidayRows& stored, const std::string& path, YearRange years) {
    std::vector<HolidayRow> toAdd;
    return decide(stored, path, years, toAdd);
}

ImportResult importHolidays(HolidayStore& store, const std::string& path, YearRange years,
                            DryRun dryRun) {
    std::vector<HolidayRow> toAdd;
    ImportResult result = decide(store, path, years, toAdd);
    if (result.refused() || dryRun == DryRun::Yes)
        return result;
    if (StoreStatus error = addDefinitions(store, toAdd)) {
        ImportResult refused = refusal(path, "the holiday table refused a definition (" +
                                                 error->text + "); it is as it was");
        refused.error = std::move(error);
        return refused;
    }
    result.outcome = ImportResult::Outcome::Imported;
    return result;
}

} // namespace quorvel::ical
