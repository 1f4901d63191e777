#pragma once

#include "cli/Command.h"
#include "cli/IcsExchange.h"
#include "holidays/rules/YearRange.h"

#include <optional>
#include <string>

namespace quorvel::cli {

// `quorvel holidays export` and `quorvel holidays import`: the holiday table as iCalendar.
void addExchangeCommands(CLI::App& holidays, CommandSet& commands, const IcsExchange& ics);

// The years of --from and --thru (in either order; the default ones without them), or none
// with the usage error or refusal written and `exitStatus` set.
std::optional<YearRange> yearOptions(const std::optional<std::string>& from,
                                     const std::optional<std::string>& thru, CommandIo io,
                                     const Command& command, int& exitStatus);

} // namespace quorvel::cli
