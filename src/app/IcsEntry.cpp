/*
 * Runs the same command line with iCalendar support only; the window and report parts are left
 * empty.
 */
#include "app/PrivateParts.h"
#include "cli/Program.h"
#include "cli/ics/IcsFiles.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) int quorvel_ics_main(int argc, char** argv) {
    return quorvel::cli::runProgram(argc, argv, {{}, {}, quorvel::cli::icsFiles()});
}

static_assert(std::is_same_v<decltype(&quorvel_ics_main), quorvel::PartEntry>);
