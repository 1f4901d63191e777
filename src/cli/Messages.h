#pragma once

#include "cli/Commands.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace quorvel::cli {

// Every message the command line writes on standard error begins with the program's name.
inline constexpr std::string_view MessagePrefix = "quorvel: ";

// Writes the prefix on `err` and returns it for the message.
std::ostream& complain(std::ostream& err);
// "quorvel: PROBLEM" and "Try 'quorvel COMMAND --help'." on standard error; the usage status.
int usageError(CommandIo io, const std::string& command, const std::string& problem);
// "quorvel: MESSAGE" on standard error; refused.
int refuse(CommandIo io, const std::string& message);

} // namespace quorvel::cli
