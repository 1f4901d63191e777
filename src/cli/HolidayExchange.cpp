#include "cli/HolidayExchange.h"

#include "cli/HolidayTable.h"
#include "cli/HolidaysCommand.h"
#include "cli/InstanceGuard.h"
#include "cli/Messages.h"
#include "cli/OptionChecks.h"
#include "date/DecimalDigits.h"
#include "holidays/storage/RowList.h"
#include "ical/HolidayExport.h"
#include "ical/HolidayImport.h"
#include "platform/Clock.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

namespace quorvel::cli {
namespace {

std::optional<int> yearOf(const std::string& text) {
    if (!isYearText(text))
        return std::nullopt;
    return std::stoi(text);
}

} // namespace

std::optional<YearRange> yearOptions(const std::optional<std::string>& from,
                                     const std::optional<std::string>& thru, CommandIo io,
                                     const Command& command, int& exitStatus) {
    if (!from && !thru)
        return ical::defaultYears();
    exitStatus = ExitUsage;
    if (!from || !thru) {
        command.usageError(io, "--from and --thru go together");
        return std::nullopt;
    }
    const auto first = yearOf(*from);
    const auto last = yearOf(*thru);
    if (!first || !last) {
        command.usageError(io, "--from and --thru take years of up to four digits");
        return std::nullopt;
    }
    const YearRange years{std::min(*first, *last), std::max(*first, *last)};
    if (years.first < ical::FirstSupportedYear || years.last > ical::LastSupportedYear) {
        complain(io.err) << "Valid years are 1752 thru 3999\n";
        exitStatus = ExitRefused;
        return std::nullopt;
    }
    return years;
}

namespace {

// What export and import share: --ics FILE and the years.
class ExchangeCommand : public Command {
protected:
    ExchangeCommand(CLI::App& holidays, const char* name, const char* description)
        : Command(holidays.add_subcommand(name, description)) {
        CLI::App& command = app();
        command.add_option("--ics", m_file, "the iCalendar file; - for standard output or input")
            ->type_name("FILE");
        command.add_option("--from", m_from, "the first year (default: this year)")
            ->type_name("YYYY");
        command.add_option("--thru", m_thru, "the last year (default: ten years after this)")
            ->type_name("YYYY");
        addDbDirOption(command, m_dbDir);
    }

    // The file and years, or none with the usage error or refusal written and its status in
    // `exitStatus`.
    std::optional<ical::YearRange> years(CommandIo io, int& exitStatus) const {
        const auto years = yearOptions(m_from, m_thru, io, *this, exitStatus);
        if (!years)
            return std::nullopt;
        if (!m_file) {
            exitStatus = usageError(io, app().get_name() + " needs --ics FILE");
            return std::nullopt;
        }
        return years;
    }

    std::optional<std::string> m_file;
    std::optional<std::string> m_from, m_thru;
    std::string m_dbDir; // empty: the usual place
};

class ExportCommand final : public ExchangeCommand {
public:
    explicit ExportCommand(CLI::App& holidays)
        : ExchangeCommand(holidays, "export",
                          "writes the marked dates of those years as iCalendar events") {}
    int run(CommandIo io) override;
};

class ImportCommand final : public ExchangeCommand {
public:
    explicit ImportCommand(CLI::App& holidays)
        : ExchangeCommand(holidays, "import", "adds an iCalendar file's all-day events") {
        app().add_flag("--dry-run", m_dryRun, "only tells what would be added");
    }
    int run(CommandIo io) override;

private:
    bool m_dryRun = false;
};

int ExportCommand::run(CommandIo io) {
    int status = ExitOk;
    const auto years = this->years(io, status);
    if (!years)
        return status;

    HolidayTable table;
    HolidayCalendar calendar;
    if (!table.open(m_dbDir, HolidayTable::Creation::ReadOnly, io.err) || !table.load(calendar))
        return ExitRefused;
    if (*m_file == "-") {
        ical::writeIcs(calendar, *years, clock::unixTime(), io.out);
        return ExitOk;
    }
    const ical::ExportResult result = ical::exportHolidays(calendar, *m_file, *years);
    if (!result.ok) {
        complain(io.err) << result.text();
        return ExitRefused;
    }
    io.out << result.text();
    return ExitOk;
}

int ImportCommand::run(CommandIo io) {
    int status = ExitOk;
    const auto years = this->years(io, status);
    if (!years)
        return status;
    InstanceGuard instance(m_dbDir);
    // A dry run changes nothing, so it needs no sole instance.
    if (!m_dryRun && !instance.admitted(io))
        return ExitRefused;
    HolidayTable table;
    if (!table.open(m_dbDir,
                    m_dryRun ? HolidayTable::Creation::ReadOnly
                             : HolidayTable::Creation::ExistingOnly,
                    io.err))
        return ExitRefused;
    ical::ImportResult result;
    if (!table.store()) {
        // No table yet: it is made only for a file that imports.
        const std::vector<HolidayRow> none;
        RowList noRows(none);
        result = ical::previewImport(noRows, *m_file, *years);
        if (!result.refused() && !m_dryRun) {
            if (!table.open(m_dbDir, HolidayTable::Creation::IfMissing, io.err))
                return ExitRefused;
            result = ical::importHolidays(*table.store(), *m_file, *years, ical::DryRun::No);
        }
    } else {
        result = ical::importHolidays(*table.store(), *m_file, *years,
                                      m_dryRun ? ical::DryRun::Yes : ical::DryRun::No);
    }
    reportStoreError(result.error);
    if (result.refused()) {
        complain(io.err) << result.text();
        return ExitRefused;
    }
    io.out << result.text();
    if (result.tableChanged()) {
        HolidayCalendar calendar;
        if (!table.load(calendar))
            return ExitRefused;
        noteHolidayConflicts(calendar, io);
    }
    return ExitOk;
}

} // namespace

void addExchangeCommands(CLI::App& holidays, CommandSet& commands) {
    commands.add<ExportCommand>(holidays);
    commands.add<ImportCommand>(holidays);
}

} // namespace quorvel::cli
