#pragma once

#include "cli/Commands.h"

namespace quorvel::cli {

// `quorvel format`: dates as Copy Date writes them; `quorvel parse`: a text as Paste Date
// recognises it.
int runFormat(Args& args, CommandIo io);
int runParse(Args& args, CommandIo io);
// `quorvel week`: the Week# of a date.
int runWeek(Args& args, CommandIo io);

extern const char* const FormatUsage;
extern const char* const ParseUsage;
extern const char* const WeekUsage;

} // namespace quorvel::cli
