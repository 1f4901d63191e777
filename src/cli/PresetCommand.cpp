#include "cli/HolidayExchange.h"
#include "cli/HolidayPresets.h"
#include "cli/HolidayTable.h"
#include "cli/InstanceGuard.h"
#include "cli/Messages.h"
#include "cli/OptionChecks.h"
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

class PresetsCommand final : public Command {
public:
    explicit PresetsCommand(CLI::App& holidays)
        : Command(holidays.add_subcommand("presets", "the ready-made holiday sets")) {
        // Taken and left unused, so a script may give every holidays action its folder.
        addDbDirOption(app(), m_dbDir);
    }
    int run(CommandIo io) override;

private:
    std::string m_dbDir;
};

class PresetCommand final : public Command {
public:
    explicit PresetCommand(CLI::App& holidays)
        : Command(holidays.add_subcommand("preset", "adds a ready-made holiday set")) {
        CLI::App& preset = app();
        preset.add_option("NAME", m_name, "the set ('holidays presets' lists them)");
        preset.add_option("--from", m_from, "the first calendar year (default: this year)")
            ->type_name("YYYY");
        preset.add_option("--thru", m_thru, "the last (default: ten years after this)")
            ->type_name("YYYY");
        preset.add_flag("--dry-run", m_dryRun, "only tells what would be added");
        addDbDirOption(preset, m_dbDir);
    }
    int run(CommandIo io) override;

private:
    std::optional<std::string> m_name, m_from, m_thru;
    bool m_dryRun = false;
    std::string m_dbDir; // empty: the usual place
};

int PresetsCommand::run(CommandIo io) {
    const PresetLibrary library = PresetLibrary::installed();
    const auto names = library.names();
    if (names.empty()) {
        complain(io.err) << "No holiday sets are installed\n";
        return ExitRefused;
    }
    int status = ExitOk;
    for (const std::string& name : names) {
        const PresetParse parse = library.load(name);
        if (!parse.preset) {
            complain(io.err) << parse.problem << '\n';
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

int PresetCommand::run(CommandIo io) {
    const DryRun dryRun = m_dryRun ? DryRun::Yes : DryRun::No;
    int status = ExitOk;
    const auto years = yearOptions(m_from, m_thru, io, *this, status);
    if (!years)
        return status;
    if (!m_name)
        return usageError(io, "preset needs the name of a set ('holidays presets')");
    const PresetParse parse = PresetLibrary::installed().load(*m_name);
    if (!parse.preset) {
        complain(io.err) << "Nothing was added: " << parse.problem << '\n';
        return ExitRefused;
    }
    const HolidayPreset& preset = *parse.preset;

    InstanceGuard instance(m_dbDir);
    HolidayTable table;
    HolidayCalendar calendar;
    PresetResult result;
    if (dryRun == DryRun::Yes) {
        // Telling changes nothing, so it needs neither a sole instance nor a table file.
        if (!table.open(m_dbDir, HolidayTable::Creation::ReadOnly, io.err))
            return ExitRefused;
        result = table.store() ? addPreset(*table.store(), calendar, preset, *years, dryRun)
                               : previewPreset(preset, *years);
    } else {
        if (!instance.admitted(io) ||
            !table.open(m_dbDir, HolidayTable::Creation::IfMissing, io.err) ||
            !table.load(calendar))
            return ExitRefused;
        result = addPreset(*table.store(), calendar, preset, *years, dryRun);
    }
    reportStoreError(result.error);
    if (result.outcome != PresetResult::Outcome::Added) {
        complain(io.err) << result.summary() << '\n';
        return ExitRefused;
    }
    writeResult(io.out, result);
    return ExitOk;
}

} // namespace

void addPresetCommands(CLI::App& holidays, CommandSet& commands) {
    commands.add<PresetsCommand>(holidays);
    commands.add<PresetCommand>(holidays);
}

} // namespace quorvel::cli
