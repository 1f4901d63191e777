#pragma once

#include "cli/Command.h"
#include "cli/IcsExchange.h"
#include "holidays/expansion/HolidayCalendar.h"

namespace quorvel::cli {

// Adds `quorvel holidays` and its actions.
void addHolidaysCommands(CLI::App& parent, CommandSet& commands, const IcsExchange& ics);

// The note that a load found conflicts, on standard error.
void noteHolidayConflicts(const HolidayCalendar& calendar, CommandIo io);

} // namespace quorvel::cli
