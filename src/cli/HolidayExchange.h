#pragma once

#include "cli/Args.h"
#include "cli/Commands.h"
#include "holidays/HolidayCalendar.h"

#include <string>

namespace quorvel::cli {

// `quorvel holidays export` and `quorvel holidays import`: the holiday table as iCalendar.
int exportHolidaysTo(Args& args, const std::string& dbDir, CommandIo io);
int importHolidaysFrom(Args& args, const std::string& dbDir, CommandIo io);

// Shared by the holidays actions: the usage error, and the note that a load found conflicts.
int holidaysUsageError(CommandIo io, const std::string& message);
void noteHolidayConflicts(const HolidayCalendar& calendar, CommandIo io);

} // namespace quorvel::cli
