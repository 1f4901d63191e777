#pragma once

#include <cstdint>
#include <optional>

namespace quorvel {

// A day of the week, numbered as ISO 8601 does: Monday = 1 .. Sunday = 7. This is the numbering
// of the count criteria's day flags and of the stored holiday rules; the few places that need
// another (name tables, Sunday-first rules, a calendar's columns) convert by the functions here
// and in WeekRules.h.
enum class Weekday : std::uint8_t {
    Monday = 1,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
    Sunday
};

constexpr int isoNumber(Weekday day) {
    return static_cast<int>(day);
}

// The weekday of ISO number 1..7; none for any other number.
constexpr std::optional<Weekday> weekdayFromIso(int number) {
    if (number < 1 || number > 7)
        return std::nullopt;
    return static_cast<Weekday>(number);
}

// 0 = Sunday .. 6 = Saturday, the order of the weekday name tables and of the Sunday-first
// rules (presets, iCalendar's by-day).
constexpr int sundayFirstIndex(Weekday day) {
    return isoNumber(day) % 7;
}

// The weekday of a Sunday-first index, taken modulo 7.
constexpr Weekday weekdayFromSundayFirst(int index) {
    return static_cast<Weekday>((index % 7 + 13) % 7 + 1);
}

constexpr bool isWeekend(Weekday day) {
    return day == Weekday::Saturday || day == Weekday::Sunday;
}

// Days from `from` forward to the next `to`, [0, 6].
constexpr int daysUntil(Weekday from, Weekday to) {
    return (isoNumber(to) - isoNumber(from) + 7) % 7;
}

} // namespace quorvel
