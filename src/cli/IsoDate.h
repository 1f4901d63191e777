#pragma once

#include "date/TDate.h"

#include <string>
#include <string_view>

namespace quorvel::cli {

// Exactly YYYY-MM-DD; the invalid date when malformed, impossible or outside
// 14 Sep 1752 .. 31 Dec 3999 (so no year is ever read as two digits).
TDate parseIsoDate(std::string_view text);

// Writes the 10 characters of YYYY-MM-DD at `out` and returns the end; `date` in range.
char* writeIsoDate(char* out, TDate date);
std::string isoDate(TDate date);

} // namespace quorvel::cli
