#include "cli/HolidayExchange.h"

#include "cli/Messages.h"
#include "cli/OptionChecks.h"
#include "date/DecimalDigits.h"

#include <algorithm>
#include <optional>
#include <utility>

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
        return defaultYears();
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
    if (years.first < FirstSupportedYear || years.last > LastSupportedYear) {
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
    ExchangeCommand(CLI::App& holidays, const char* name, const char* description, IcsExchange ics)
        : Command(holidays.add_subcommand(name, description)), m_ics(std::move(ics)) {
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
    std::optional<YearRange> years(CommandIo io, int& exitStatus) const {
        const auto years = yearOptions(m_from, m_thru, io, *this, exitStatus);
        if (!years)
            return std::nullopt;
        if (!m_file) {
            exitStatus = usageError(io, app().get_name() + " needs --ics FILE");
            return std::nullopt;
        }
        return years;
    }

    IcsExchange m_ics;
    std::optional<std::string> m_file;
    std::optional<std::string> m_from, m_thru;
    std::string m_dbDir; // empty: the usual place
};

class ExportCommand final : public ExchangeCommand {
public:
    ExportCommand(CLI::App& holidays, const IcsExchange& ics)
        : ExchangeCommand(holidays, "export",
                          "writes the marked dates of those years as iCalendar events", ics) {}
    int run(CommandIo io) override;
};

class ImportCommand final : public ExchangeCommand {
public:
    ImportCommand(CLI::App& holidays, const IcsExchange& ics)
        : ExchangeCommand(holidays, "import", "adds an iCalendar file's all-day events", ics) {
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
    if (!m_ics.exportFile)
        return refuse(io, "cannot write iCalendar files: this program has no iCalendar library");
    return m_ics.exportFile({*m_file, *years, m_dbDir, false}, io);
}

int ImportCommand::run(CommandIo io) {
    int status = ExitOk;
    const auto years = this->years(io, status);
    if (!years)
        return status;
    if (!m_ics.importFile)
        return refuse(io, "cannot read iCalendar files: this program has no iCalendar library");
    return m_ics.importFile({*m_file, *years, m_dbDir, m_dryRun}, io);
}

} // namespace

void addExchangeCommands(CLI::App& holidays, CommandSet& commands, const IcsExchange& ics) {
    commands.add<ExportCommand>(holidays, ics);
    commands.add<ImportCommand>(holidays, ics);
}

} // namespace quorvel::cli
