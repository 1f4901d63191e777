#pragma once

#include "cli/Args.h"

#include <iosfwd>

namespace quorvel {
struct ReportInput;
}

namespace quorvel::cli {

// Exit statuses of every subcommand.
enum ExitStatus : int { ExitOk = 0, ExitRefused = 1, ExitUsage = 2 };

struct CommandIo {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

// Each subcommand takes the words after its name and answers on io. Usage texts are shown by
// `quorvel --help` and after a usage error. Given `report`, calc and count also describe a
// single answered query there, as the window's report of the same action reads it.
int runCalc(Args& args, CommandIo io, ReportInput* report = nullptr);
int runCount(Args& args, CommandIo io, ReportInput* report = nullptr);
int runHolidays(Args& args, CommandIo io);
int runSettings(Args& args, CommandIo io);
int runReport(Args& args, CommandIo io);

extern const char* const CalcUsage;
extern const char* const CountUsage;
extern const char* const HolidaysUsage;
extern const char* const SettingsUsage;
extern const char* const ReportUsage;

// The whole command line: argv[1] names the subcommand.
int runCli(int argc, char** argv, CommandIo io);

} // namespace quorvel::cli
