#include "ical/HolidayImport.h"

#include "holidays/DbError.h"
#include "holidays/DefinitionBatch.h"
#include "holidays/HolidayCalendar.h"
#include "holidays/RowList.h"
#include "ical/IcsCalendar.h"

#include <map>
#include <set>
#include <tuple>

namespace quorvel::ical {
namespace {

constexpr std::size_t NamesPerReason = 5;

using RowKey = std::tuple<std::string, int, int, int>; // TYPE, YEAR, MONTH, DAY

RowKey keyOf(const HolidayRow& row) {
    return {row.type, row.year, row.month, row.day};
}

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

// The marked dates of `stored` and then `added`, read in that order as a load would.
HolidayCalendar markedBy(const std::vector<HolidayRow>& stored,
                         const std::vector<HolidayRow>& added) {
    std::vector<HolidayRow> rows = stored;
    rows.insert(rows.end(), added.begin(), added.end());
    RowList source(rows);
    HolidayCalendar calendar;
    calendar.LoadHolidays(source, {});
    return calendar;
}

// Sorts the plan's rows into the ones to add and those already defined, as marking them one
// by one in the window would: a base date stored is left out, and so is a date already marked
// (the window offers no marking of a marked date). The yearly rules go first, in file order,
// then the single dates against the table and the rules kept.
void sortOut(const std::vector<HolidayRow>& stored, const ImportPlan& plan, ImportResult& result,
             std::vector<HolidayRow>& toAdd) {
    std::set<RowKey> keys;
    for (const HolidayRow& row : stored)
        keys.insert(keyOf(row));
    std::vector<HolidayRow> rules;
    for (const HolidayRow& row : plan.rows()) {
        if (row.fromYear == 0)
            continue;
        if (keys.insert(keyOf(row)).second)
            rules.push_back(row);
        else
            ++result.alreadyDefined;
    }
    // A rule keeps its base date only when nothing read before it marks that date.
    HolidayCalendar marked = markedBy(stored, rules);
    toAdd.clear();
    for (const HolidayRow& rule : rules) {
        const std::optional<Day> holder =
            marked.days().find(TDate(rule.day, rule.month, rule.year));
        if (holder && holder->baseYear == rule.year && holder->baseMonth == rule.month &&
            holder->baseDay == rule.day)
            toAdd.push_back(rule);
        else
            ++result.alreadyDefined;
    }
    result.recurringAdded = toAdd.size();
    if (toAdd.size() != rules.size())
        marked = markedBy(stored, toAdd);
    for (const HolidayRow& row : plan.rows()) {
        if (row.fromYear != 0)
            continue;
        if (marked.IsHoliday(row.year, row.month, row.day) || !keys.insert(keyOf(row)).second) {
            ++result.alreadyDefined;
            continue;
        }
        toAdd.push_back(row);
        ++result.singleAdded;
    }
}

// Decides the import against `stored`: the result's counts, and the rows to add.
ImportResult decide(HolidayRowSource& stored, const std::string& path, YearRange years,
                    std::vector<HolidayRow>& toAdd) {
    const IcsCalendar::Read read = IcsCalendar::fromFile(path);
    if (!read.calendar)
        return refusal(path, read.problem);
    ImportPlan plan(years);
    read.calendar->forEachEvent([&plan](const IcsEvent& event) { plan.addEvent(event); });
    if (plan.limitReached() == ImportPlan::Limit::Steps)
        return refusal(path, "the file's repeating events name more dates than can be expanded");
    if (plan.limitReached() == ImportPlan::Limit::Definitions)
        return refusal(path, tooManyText());

    std::vector<HolidayRow> rows;
    HolidayRow row;
    DbStatus status = stored.firstRow(row);
    for (; status == StatusOk; status = stored.nextRow(row))
        rows.push_back(row);
    if (status != StatusEndOfTable) {
        ReportDbError(status);
        return refusal(path, "the holiday table could not be read");
    }

    ImportResult result;
    result.file = path;
    result.skipped = plan.skipped();
    sortOut(rows, plan, result, toAdd);
    if (rows.size() + toAdd.size() > HolidayLoader::MaxDefinitions)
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
    if (skipped.empty())
        return text;
    text += "Skipped " + plural(skipped.size(), "event", "events") + ":\n";
    std::map<SkipReason, std::vector<std::string>> byReason;
    for (const SkippedEvent& event : skipped)
        byReason[event.reason].push_back(event.summary.empty() ? "(no summary)" : event.summary);
    for (const auto& [reason, names] : byReason) {
        text += "  " + std::string(skipReasonText(reason)) + " (" + std::to_string(names.size()) +
                "): ";
        for (std::size_t i = 0; i < names.size() && i < NamesPerReason; ++i)
            text += (i ? ", " : "") + names[i];
        if (names.size() > NamesPerReason)
            text += ", and " + std::to_string(names.size() - NamesPerReason) + " more";
        text += "\n";
    }
    return text;
}

ImportResult previewImport(HolidayRowSource& stored, const std::string& path, YearRange years) {
    std::vector<HolidayRow> toAdd;
    return decide(stored, path, years, toAdd);
}

ImportResult importHolidays(HolidayDB& db, const std::string& path, YearRange years,
                            DryRun dryRun) {
    std::vector<HolidayRow> toAdd;
    ImportResult result = decide(db, path, years, toAdd);
    if (result.refused() || dryRun == DryRun::Yes)
        return result;
    if (const DbStatus status = addDefinitions(db, toAdd)) {
        ReportDbError(status);
        return refusal(path, "the holiday table refused a definition (" + dbStatusText(status) +
                                 "); it is as it was");
    }
    result.outcome = ImportResult::Outcome::Imported;
    return result;
}

} // namespace quorvel::ical
