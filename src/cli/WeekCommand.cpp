#include "cli/CommonOptions.h"
#include "cli/ConventionOptions.h"
#include "cli/HelpFormatter.h"
#include "cli/Messages.h"
#include "cli/TextCommands.h"
#include "date/WeekRules.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <ostream>

namespace quorvel::cli {
namespace {

constexpr const char* WeekUsage =
    "  quorvel week DATE [--week-numbers us|iso] [--config-dir DIR]\n"
    "      Prints the week number of DATE as the Week# field shows it, in the stored\n"
    "      numbering (else the locale's) or the one given.\n";

} // namespace

WeekCommand::WeekCommand(CLI::App& parent)
    : Command(parent.add_subcommand("week", "the Week# of a date")) {
    setUsage(app(), WeekUsage);
    app().add_option("DATE", m_date, "the date")->type_name("");
    addConfigDirOption(app());
}

int WeekCommand::run(CommandIo io) {
    if (!m_date)
        return usageError(io, "the DATE is required");
    TDate date;
    if (auto refusal = dateOption(nullptr, *m_date, date))
        return refuse(io, *refusal);
    char week[16];
    std::snprintf(week, sizeof week, "%02d", weekNumber(date, runConventions().weekNumbering));
    io.out << week << '\n';
    return ExitOk;
}

} // namespace quorvel::cli
