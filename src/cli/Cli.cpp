#include "cli/Commands.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorvel::cli {
namespace {

void printUsage(std::ostream& out) {
    out << "Quorvel v2.5 - calendar and date arithmetic\n\n"
           "Usage:\n"
        << CalcUsage << CountUsage << ReportUsage << HolidaysUsage << SettingsUsage
        << "  quorvel [--help]        this text\n\n"
           "Exit status: 0 done, 1 refused (the message is on standard error), 2 usage error.\n";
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
    Args args(std::vector<std::string>(words.begin() + 1, words.end()));
    if (args.flag("--help")) {
        printUsage(io.out);
        return ExitOk;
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
    io.err << "quorvel: unknown command '" << command << "'\n\n";
    printUsage(io.err);
    return ExitUsage;
}

} // namespace quorvel::cli
