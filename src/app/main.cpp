#include "app/PrivateParts.h"
#include "cli/Messages.h"
#include "cli/Program.h"
#include "platform/PrivateLibrary.h"

#include <iostream>
#include <string>

namespace {

// Hands the whole command line to one of the program's libraries; `failure` when it cannot be
// loaded.
int runInLibrary(int argc, char** argv, const char* library, const char* entry, std::ostream& err,
                 const char* task, quorvel::cli::ExitStatus failure) {
    const quorvel::PrivateFunction loaded = quorvel::loadPrivateFunction(library, entry);
    if (!loaded.function) {
        quorvel::cli::complain(err) << task << ": " << loaded.problem << '\n';
        return failure;
    }
    err.flush();
    return reinterpret_cast<quorvel::PartEntry>(loaded.function)(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    using namespace quorvel;
    const auto exchange = [argc, argv](const cli::ExchangeQuery&, cli::CommandIo io) {
        return runInLibrary(argc, argv, IcsLibraryFile, IcsEntryName, io.err,
                            "cannot exchange iCalendar files", cli::ExitRefused);
    };
    const cli::ProgramParts parts{
        [argc, argv](const cli::WindowRequest&) {
            return runInLibrary(argc, argv, DrawingLibraryFile, DrawingEntryName, std::cerr,
                                "cannot open the window", cli::ExitNoWindow);
        },
        [argc, argv](const std::string&, const ReportInput&, cli::CommandIo io) {
            return runInLibrary(argc, argv, DrawingLibraryFile, DrawingEntryName, io.err,
                                "cannot write the report", cli::ExitRefused);
        },
        {exchange, exchange}};
    return cli::runProgram(argc, argv, parts);
}
