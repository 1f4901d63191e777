#include "cli/Commands.h"

#include <ostream>

namespace quorvel::cli {

const char* const CalcUsage =
    "  quorvel calc --start YYYY-MM-DD (--plus N | --minus N) --unit days|weeks|months|years\n"
    "               [criteria] [--holiday YYYY-MM-DD]... [--db-dir DIR] [--batch]\n";
const char* const CountUsage =
    "  quorvel count --from YYYY-MM-DD --to YYYY-MM-DD [--actual days|weeks|months|years]\n"
    "               [criteria] [--holiday YYYY-MM-DD]... [--db-dir DIR] [--batch]\n";

int runCalc(Args&, CommandIo io) {
    io.err << "quorvel calc: not built yet\n";
    return ExitRefused;
}

int runCount(Args&, CommandIo io) {
    io.err << "quorvel count: not built yet\n";
    return ExitRefused;
}

} // namespace quorvel::cli
