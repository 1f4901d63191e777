#include "cli/HolidayExchange.h"
#include "cli/HolidayPresets.h"
#include "cli/HolidayTable.h"
#include "cli/InstanceGuard.h"
#include "holidays/presets/PresetAdding.h"
#include "holidays/presets/PresetLibrary.h"
#include "holidays/rules/DefinitionColumns.h"

#include <ostream>
#include <string>

namespace quorvel::cli {
namespace {

void writeRow(std::ostream& out, const char* what, const HolidayRow& row) {
    out << what;
    for (const std::string& column : definitionColumns(row))
        out << '\t' << column;
    out << '\n';
}

// One line per definition and per conflict, then the counts.
void writeResult(std::ostream& out, const PresetResult& result) {
    for (const HolidayRow& row : result.added)
        writeRow(out, result.dryRun == DryRun::Yes ? "would add" : "added", row);
    for (const HolidayRow& row : result.alreadyDefined)
        writeRow(out, "already defined", row);
    for (const std::string& text : result.conflicts)
        out << "conflict\t" << text << '\n';
    out << result.summary() << '\n';
}

} // namespace

int listHolidayPresets(Args& args, CommandIo io) {
    if (const std::string error = args.error(); !error.empty())
        return holidaysUsageError(io, error);
    const PresetLibrary library = PresetLibrary::installed();
    const auto names = library.names();
    if (names.empty()) {
        io.err << "No holiday sets are installed\n";
        return ExitRefused;
    }
    int status = ExitOk;
    for (const std::string& name : names) {
        const PresetParse parse = library.load(name);
        if (!parse.preset) {
            io.err << parse.problem << '\n';
            status = ExitRefused;
            continue;
        }
        const HolidayPreset& preset = *parse.preset;
        const YearRange covered = preset.years();
        io.out << name << "  " << preset.title << '\n';
        io.out << "  " << preset.country
               << (preset.subdivision.empty() ? std::string() : ", " + preset.subdivision) << ": "
               << covered.first << '-' << covered.last << '\n';
        for (const HolidayPreset::Holiday& holiday : preset.holidays())
            io.out << "    " << holiday.years.first << '-' << holiday.years.last << "  "
                   << holiday.description << '\n';
    }
    return status;
}

int addHolidayPreset(Args& args, const std::string& dbDir, CommandIo io) {
    const auto name = args.positional();
    const DryRun dryRun = args.flag("--dry-run") ? DryRun::Yes : DryRun::No;
    int status = ExitOk;
    const auto years = yearOptions(args, io, status);
    if (!years)
        return status;
    if (const std::string error = args.error(); !error.empty())
        return holidaysUsageError(io, error);
    if (!name)
        return holidaysUsageError(io, "preset needs the name of a set ('holidays presets')");
    const PresetParse parse = PresetLibrary::installed().load(*name);
    if (!parse.preset) {
        io.err << "Nothing was added: " << parse.problem << '\n';
        return ExitRefused;
    }
    const HolidayPreset& preset = *parse.preset;

    InstanceGuard instance(dbDir);
    HolidayTable table;
    HolidayCalendar calendar;
    PresetResult result;
    if (dryRun == DryRun::Yes) {
        // Telling changes nothing, so it needs neither a sole instance nor a table file.
        if (!table.open(dbDir, HolidayTable::Creation::ReadOnly, io.err))
            return ExitRefused;
        result = table.store() ? addPreset(*table.store(), calendar, preset, *years, dryRun)
                               : previewPreset(preset, *years);
    } else {
        if (!instance.admitted(io) ||
            !table.open(dbDir, HolidayTable::Creation::IfMissing, io.err) || !table.load(calendar))
            return ExitRefused;
        result = addPreset(*table.store(), calendar, preset, *years, dryRun);
    }
    reportStoreError(result.error);
    if (result.outcome != PresetResult::Outcome::Added) {
        io.err << result.summary() << '\n';
        return ExitRefused;
    }
    writeResult(io.out, result);
    return ExitOk;
}

} // namespace quorvel::cli
