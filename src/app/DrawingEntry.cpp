/*
 * Enters the drawing library: it runs the ordinary command line with callbacks that open the
 * window and write the PDF report, plus the iCalendar support. runProgram decides whether a
 * callback is used; each returns an exit status.
 */
#include "app/PrivateParts.h"
#include "app/QuorvelApp.h"
#include "cli/Messages.h"
#include "cli/Program.h"
#include "cli/ics/IcsFiles.h"
#include "platform/Clock.h"
#include "platform/DisplayPresence.h"
#include "print/OffscreenPdf.h"

#include <cstdio>
#include <type_traits>

namespace {

int startWindow(int argc, char** argv, const quorvel::cli::WindowRequest& request) {
    // An empty text means the environment is fine, hence the test of its first character.
    if (const char* problem = quorvel::clock::environmentProblem(); *problem) {
        std::fprintf(stderr, "quorvel: %s\n", problem);
        return static_cast<int>(quorvel::cli::ExitUsage);
    }
    // Without a display Qt would abort the process; say why and how to go on instead.
    if (!quorvel::displayAvailable()) {
        std::fprintf(stderr, "quorvel: cannot open the window: no display (set DISPLAY or "
                             "WAYLAND_DISPLAY, or give a command: quorvel --help)\n");
        return static_cast<int>(quorvel::cli::ExitNoWindow);
    }
    return quorvel::runWindow(argc, argv, {request.dbDir, request.configDir, request.conventions});
}

int writeReport(const std::string& pdfFile, const quorvel::ReportInput& report,
                quorvel::cli::CommandIo io) {
    // The optional holds a value only on failure, so an empty one leads to ExitOk.
    if (const auto failure = quorvel::writeOffscreenPdfReport(pdfFile, report))
        return quorvel::cli::refuse(io, quorvel::printFailureText(*failure));
    return quorvel::cli::ExitOk;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int quorvel_drawing_main(int argc, char** argv) {
    const quorvel::cli::ProgramParts parts{
        [argc, argv](const quorvel::cli::WindowRequest& request) {
            return startWindow(argc, argv, request);
        },
        writeReport, quorvel::cli::icsFiles()};
    return quorvel::cli::runProgram(argc, argv, parts);
}

// The entry is known to the program by a name string, which carries no type; a changed signature
// stops the build here instead.
static_assert(std::is_same_v<decltype(&quorvel_drawing_main), quorvel::PartEntry>);
