#pragma once

#include "date/TDate.h"

#include <optional>
#include <string_view>

namespace quorvel {

// The Go To fields' rules, without widgets.

// True when `text` has nothing but the characters 0 to 9 (or nothing at all).
bool holdsOnlyDigits(std::string_view text);

// The date of the three fields, each read as atoi reads (an empty field is 0, a year 0..99
// means 1900 + year); nothing when that is no date or lies outside 14 Sep 1752 .. 31 Dec 3999.
std::optional<TDate> goToDate(std::string_view month, std::string_view day, std::string_view year);

} // namespace quorvel
