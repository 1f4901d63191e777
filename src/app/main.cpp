#include "app/QuorvelApp.h"
#include "cli/Commands.h"
#include "platform/Clock.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const auto startWindow = [&](const quorvel::cli::WindowRequest& request) {
        if (const char* problem = quorvel::clock::environmentProblem(); *problem) {
            std::fprintf(stderr, "quorvel: %s\n", problem);
            return static_cast<int>(quorvel::cli::ExitUsage);
        }
        return quorvel::runWindow(argc, argv,
                                  {request.dbDir, request.configDir, request.conventions});
    };
    return quorvel::cli::runCli(argc, argv, {std::cin, std::cout, std::cerr}, startWindow);
}
