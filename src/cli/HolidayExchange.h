#pragma once

#include "cli/Args.h"
#include "cli/Commands.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/rules/YearRange.h"

#include <optional>
#include <string>

namespace quorvel::cli {

// `quorvel holidays export` and `quorvel holidays import`: the holiday table as iCalendar.
int exportHolidaysTo(Args& args, const std::string& dbDir, CommandIo io);
int importHolidaysFrom(Args& args, const std::string& dbDir, CommandIo io);

// Shared by the holidays actions: the usage error, the note that a load found conflicts, and
// the years of --from and --thru (in either order; the default ones without them), or none
// with the usage error or refusal written and `exitStatus` set.
int holidaysUsageError(CommandIo io, const std::string& message);
void noteHolidayConflicts(const HolidayCalendar& calendar, CommandIo io);
std::optional<YearRange> yearOptions(Args& args, CommandIo io, int& exitStatus);

} // namespace quorvel::cli
