#include "cli/Commands.h"
#include "cli/ConventionOptions.h"
#include "cli/TextCommands.h"
#include "platform/Clock.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorvel::cli {
namespace {

void printUsage(std::ostream& out) {
    out << "Quorvel v2.5 - calendar and date arithmetic\n\n"
           "Usage:\n"
        << "  quorvel [--db-dir DIR] [--config-dir DIR]\n"
           "      Opens the window: two month calendars on the holiday table of DIR (default:\n"
           "      $QUORVEL_DB_DIR, else ~/.local/share/Quorvel). A fourth running window on the\n"
           "      same table is refused (exit 18).\n"
        << CalcUsage << CountUsage << ReportUsage << HolidaysUsage << SettingsUsage << FormatUsage
        << ParseUsage << WeekUsage << "  quorvel --help          this text\n\n"
        << ConventionHelp
        << "Environment, for demonstrations and automation:\n"
           "  QUORVEL_SPLASH_MS=N     the start-up picture's minimum time in ms (default 5000)\n"
           "  QUORVEL_TODAY=YYYY-MM-DD  the date the program takes as today\n"
           "  QUORVEL_MESSAGES=console  messages on standard error, answered Cancel or No\n"
           "  QUORVEL_CONFIG_DIR=DIR  where the settings are kept\n"
           "  QUORVEL_DB_DIR=DIR      where the holiday table is kept, unless --db-dir is given\n"
           "                          (default: $XDG_DATA_HOME/Quorvel, ~/.local/share/Quorvel)\n\n"
           "Exit status: 0 done, 1 refused (the message is on standard error), 2 usage error,\n"
           "18 the window could not start.\n";
}

} // namespace

int runCli(int argc, char** argv, CommandIo io) {
    std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words.front() == "--help" || words.front() == "-h" ||
        words.front() == "help") {
        printUsage(io.out);
        return ExitOk;
    }
    const std::string command = words.front();
    if (command == "--db-dir" || command == "--config-dir" || command == "--week-start" ||
        command == "--week-numbers" || command == "--date-order") {
        // The window's options reach here only when malformed (main starts the window else).
        io.err << "quorvel: the window takes --db-dir DIR and --config-dir DIR, each with a "
                  "folder, --week-start sunday|monday, --week-numbers us|iso and --date-order "
                  "mdy|dmy|ymd, and nothing else\n";
        return ExitUsage;
    }
    std::vector<std::string> rest(words.begin() + 1, words.end());
    if (auto problem = takeConventionOptions(rest)) {
        io.err << "quorvel " << command << ": " << *problem << '\n';
        return ExitUsage;
    }
    followRunConventions();
    Args args(std::move(rest));
    if (args.flag("--help")) {
        printUsage(io.out);
        return ExitOk;
    }
    // A test's or script's fixed date that cannot be used is refused, as the window refuses it.
    if (const char* problem = clock::todayProblem(); *problem) {
        io.err << "quorvel: " << problem << '\n';
        return ExitUsage;
    }
    if (command == "calc")
        return runCalc(args, io);
    if (command == "count")
        return runCount(args, io);
    if (command == "report")
        return runReport(args, io);
    if (command == "holidays")
        return runHolidays(args, io);
    if (command == "settings")
        return runSettings(args, io);
    if (command == "format")
        return runFormat(args, io);
    if (command == "parse")
        return runParse(args, io);
    if (command == "week")
        return runWeek(args, io);
    io.err << "quorvel: unknown command '" << command << "'\n\n";
    printUsage(io.err);
    return ExitUsage;
}

} // namespace quorvel::cli
