#include "cli/Commands.h"

#include <ostream>

namespace quorvel::cli {

const char* const HolidaysUsage = "  quorvel holidays ...\n";

int runHolidays(Args&, CommandIo io) {
    io.err << "quorvel holidays: not built yet\n";
    return ExitRefused;
}

} // namespace quorvel::cli
