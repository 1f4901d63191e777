#include "cli/Messages.h"

#include <ostream>

namespace quorvel::cli {

std::ostream& complain(std::ostream& err) {
    return err << MessagePrefix;
}

int usageError(CommandIo io, const std::string& command, const std::string& problem) {
    complain(io.err) << problem << "\nTry 'quorvel " << command << (command.empty() ? "" : " ")
                     << "--help'.\n";
    return ExitUsage;
}

int refuse(CommandIo io, const std::string& message) {
    complain(io.err) << message << '\n';
    return ExitRefused;
}

} // namespace quorvel::cli
