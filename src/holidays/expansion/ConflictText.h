#pragma once

#include "holidays/rules/Day.h"

#include <string>
#include <vector>

namespace quorvel {

// "Y-M-D already defined as <held> by base date ... - <dropped> defined by base date ...
// ignored"; a base part of 0 (a single holiday) is shown as the date's own part.
std::string conflictText(const Day& held, const Day& dropped);
// Its second half, from "<dropped> defined by base date". Texts of one date share the first
// half, so they sort as their second halves do.
std::string droppedText(const Day& dropped);

// The month-days of a year in the order their texts "M-D" sort byte by byte ("1-1", "1-10",
// ..., "1-19", "1-2", "1-20", ..., "10-1", ...), so that walking the years ascending and each
// year in this order visits dates in the order their conflict texts sort: the year is always
// four digits, and the blank after the day sorts before any digit.
struct MonthDayOrder {
    int month;
    int day;
};
const std::vector<MonthDayOrder>& monthDaysInTextOrder(); // 12 * 31 entries, some no date

} // namespace quorvel
