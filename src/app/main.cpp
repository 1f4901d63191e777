#include "app/QuorvelApp.h"
#include "cli/Program.h"
#include "platform/Clock.h"
#include "platform/DisplayPresence.h"

#include <cstdio>

int main(int argc, char** argv) {
    const auto startWindow = [&](const quorvel::cli::WindowRequest& request) {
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
        return quorvel::runWindow(argc, argv,
                                  {request.dbDir, request.configDir, request.conventions});
    };
    return quorvel::cli::runProgram(argc, argv, startWindow);
}
