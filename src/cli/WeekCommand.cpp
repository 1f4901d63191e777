#include "cli/CommonOptions.h"
#include "cli/ConventionOptions.h"
#include "cli/SettingsCommand.h"
#include "cli/TextCommands.h"
#include "date/WeekRules.h"
#include "text/DateReader.h"

#include <cstdio>
#include <ostream>

namespace quorvel::cli {

const char* const WeekUsage =
    "  quorvel week DATE [--week-numbers us|iso] [--config-dir DIR]\n"
    "      Prints the week number of DATE as the Week# field shows it, in the stored\n"
    "      numbering (else the locale's) or the one given.\n";

int runWeek(Args& args, CommandIo io) {
    if (!applyConfigDirOption(args)) {
        io.err << "quorvel week: --config-dir needs a folder\n\nUsage:\n" << WeekUsage;
        return ExitUsage;
    }
    const auto text = args.positional();
    std::string problem = args.error();
    if (problem.empty() && !text)
        problem = "the DATE is required";
    if (!problem.empty()) {
        io.err << "quorvel week: " << problem << "\n\nUsage:\n" << WeekUsage;
        return ExitUsage;
    }
    TDate date;
    if (auto refusal = dateOption(nullptr, *text, date))
        return refuse(io, *refusal);
    char week[16];
    std::snprintf(week, sizeof week, "%02d", weekNumber(date, runConventions().weekNumbering));
    io.out << week << '\n';
    return ExitOk;
}

} // namespace quorvel::cli
