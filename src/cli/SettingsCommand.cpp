#include "cli/Commands.h"

#include <ostream>

namespace quorvel::cli {

const char* const SettingsUsage = "  quorvel settings ...\n";

int runSettings(Args&, CommandIo io) {
    io.err << "quorvel settings: not built yet\n";
    return ExitRefused;
}

} // namespace quorvel::cli
