#pragma once

#include "date/DateConventions.h"
#include "date/TDate.h"
#include "text/PasteRecogniser.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Date patterns in the letters a locale's date formats use: d dd (day), ddd dddd (weekday),
// M MM (month), MMM MMMM (month name), yy yyyy (year), text in single quotes, and any other
// character as itself. Names are always the English ones.

// The pattern with every year written in four digits, so that what is written reads back as
// the same year (a two-digit year reads as 19xx).
std::string withFullYears(std::string_view pattern);

// `date` written by the pattern; a year is four digits whatever the pattern's width.
std::string formatByPattern(TDate date, std::string_view pattern);

// The text read by the pattern, all of it: numbers of one or two digits for days and months,
// four for years, names case-sensitive, the weekday not checked. Nothing when the text does
// not have the pattern's shape or the pattern lacks a day, month or year.
std::optional<WrittenDate> readByPattern(std::string_view text, std::string_view pattern);

// The order of day, month and year in the pattern; nothing when it lacks one of them.
std::optional<DateOrder> patternOrder(std::string_view pattern);

} // namespace quorvel
