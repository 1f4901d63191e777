#pragma once

#include "cli/IcsExchange.h"
#include "locale/UserConventions.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace quorvel {
struct ReportInput;
}

namespace quorvel::cli {

// Exit statuses of every subcommand, and of a window that cannot start.
enum ExitStatus : int { ExitOk = 0, ExitRefused = 1, ExitUsage = 2, ExitNoWindow = 18 };

struct CommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// `quorvel [--db-dir DIR] [--config-dir DIR] [conventions]`: where the window takes its holiday
// table and its settings from, and the week and date conventions it is told.
struct WindowRequest {
    std::string dbDir;             // empty: $QUORVEL_DB_DIR, else the user's data folder
    std::string configDir;         // empty: the usual place
    ConventionChoices conventions; // --week-start, --week-numbers, --date-order
};
using WindowStart = std::function<int(const WindowRequest&)>;
// Writes the report of an answered query as a PDF file; the command's exit status.
using ReportWriter =
    std::function<int(const std::string& pdfFile, const ReportInput& report, CommandIo io)>;

// The parts of the program that need large libraries: the window and the report's page (Qt's
// GUI) and iCalendar files (libical). The program loads each only for the commands that need
// it. A run without one answers every other command; the window is then a usage error, and a
// report or an iCalendar exchange is refused.
struct ProgramParts {
    WindowStart startWindow;
    ReportWriter writeReport;
    IcsExchange ics;
};

// The whole command line: argv[1] names the subcommand; without one, `parts.startWindow` opens
// the window and its status is the program's.
int runCli(int argc, char** argv, CommandIo io, const ProgramParts& parts = {});

} // namespace quorvel::cli
