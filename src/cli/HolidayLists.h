#pragma once

#include "cli/Commands.h"
#include "date/TDate.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/HolidayRow.h"

namespace quorvel::cli {

enum class ListFormat { Text, Json };

// The lists of `quorvel holidays`: tab-separated lines, or one JSON document. A table that
// does not exist (null) holds no definitions.
int listDefinitions(HolidayRows* rows, CommandIo io, ListFormat format);
int listMarked(const HolidayCalendar& calendar, TDate from, TDate to, CommandIo io,
               ListFormat format);
int listConflicts(const HolidayCalendar& calendar, CommandIo io, ListFormat format);

} // namespace quorvel::cli
