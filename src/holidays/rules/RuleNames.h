#pragma once

#include "holidays/rules/RecurrenceRules.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The words the command line names the recurring rules and their option values with. Every
// reader and writer of those words takes them from here, so the option parser of `holidays add`
// and what `holidays defs --json` writes cannot drift apart.
struct RuleName {
    std::string_view name;
    RecurType rule;
    std::optional<int> easterDays; // the feasts counted from Easter by name: their days
};
inline constexpr std::array<RuleName, 13> RuleNames{{
    {"same-date", RecurType::SameDate, std::nullopt},
    {"same-week-day", RecurType::SameWeekDay, std::nullopt},
    {"good-friday", RecurType::GoodFriday, std::nullopt},
    {"easter", RecurType::Easter, std::nullopt},
    {"victoria-day", RecurType::VictoriaDay, std::nullopt},
    {"easter-days", RecurType::EasterOffset, std::nullopt},
    {"easter-monday", RecurType::EasterOffset, 1},
    {"ascension", RecurType::EasterOffset, 39},
    {"whit-monday", RecurType::EasterOffset, 50},
    {"corpus-christi", RecurType::EasterOffset, 60},
    {"shrove-tuesday", RecurType::EasterOffset, -47},
    {"weekday-on-or-after", RecurType::WeekdayOnOrAfter, std::nullopt},
    {"weekday-on-or-before", RecurType::WeekdayOnOrBefore, std::nullopt},
}};

// The entry named `name`; none for a word that names no rule.
std::optional<RuleName> ruleNamed(std::string_view name);
// The name a stored rule is written with: the first entry of its kind that fixes no days
// ("easter-days" for every rule counted from Easter); empty for no recurring kind.
std::string_view ruleName(RecurType rule);
// "a, b, ... or z": every rule name, for help texts.
std::string ruleNameList();
// "1 or 2": every --shift word, for messages.
std::string shiftNameList();

// The values of --shift.
struct ShiftName {
    std::string_view word;
    WeekendShift shift;
};
inline constexpr std::array<ShiftName, 2> ShiftNames{{
    {"1", WeekendShift::SatToFriSunToMon},
    {"2", WeekendShift::FriToThuWeekendToFri},
}};
std::optional<WeekendShift> shiftNamed(std::string_view word);
// Empty for WeekendShift::None.
std::string_view shiftName(WeekendShift shift);

// The weekdays the weekday rules mark, Monday (1) first.
inline constexpr std::array<std::string_view, 7> WeekdayWords{
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
// 1 = Monday .. 7 = Sunday; none for another word.
std::optional<int> weekdayOfWord(std::string_view word);
// Empty outside 1..7.
std::string_view weekdayWord(int weekdayNumber);

} // namespace quorvel
