#include "app/QuorvelApp.h"
#include "cli/Commands.h"
#include "platform/Clock.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
    if (const auto options = quorvel::windowOptions(argc, argv)) {
        if (const char* problem = quorvel::clock::environmentProblem(); *problem) {
            std::fprintf(stderr, "quorvel: %s\n", problem);
            return quorvel::cli::ExitUsage;
        }
        return quorvel::runWindow(argc, argv, *options);
    }
    std::ios::sync_with_stdio(false);
    return quorvel::cli::runCli(argc, argv, {std::cin, std::cout, std::cerr});
}
