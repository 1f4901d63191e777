#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

// How a user writes and reads weeks and dates. The first enumerator of each is the program's
// default for a US or C-locale user.

// The weekday a calendar row starts with.
enum class WeekStart { Sunday, Monday };

// The Week# numbering: Us has weeks from Sunday with week 1 the week of 1 January; Iso is
// ISO 8601 (weeks from Monday, week 1 the week of the year's first Thursday).
enum class WeekNumbering { Us, Iso };

// The order in which an all-digit date whose order is ambiguous is read.
enum class DateOrder { Mdy, Dmy, Ymd };

// The words the command line and the settings store use for them.
constexpr std::string_view weekStartWord(WeekStart v) {
    return v == WeekStart::Monday ? "monday" : "sunday";
}
constexpr std::string_view weekNumberingWord(WeekNumbering v) {
    return v == WeekNumbering::Iso ? "iso" : "us";
}
constexpr std::string_view dateOrderWord(DateOrder v) {
    switch (v) {
    case DateOrder::Dmy:
        return "dmy";
    case DateOrder::Ymd:
        return "ymd";
    case DateOrder::Mdy:
        break;
    }
    return "mdy";
}

std::optional<WeekStart> weekStartFromWord(std::string_view word);
std::optional<WeekNumbering> weekNumberingFromWord(std::string_view word);
std::optional<DateOrder> dateOrderFromWord(std::string_view word);

} // namespace quorvel
