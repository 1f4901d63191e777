#pragma once

#include "date/TDate.h"
#include "holidays/rules/Feasts.h"
#include "holidays/rules/HolidayEntry.h"

#include <optional>
#include <string>

namespace quorvel {

// The days from Easter a rule may keep: every year's day then lies in Easter's own year
// (Easter falls between 22 March and 25 April), so the base date gives the number back.
inline constexpr int FewestEasterDays = -80;
inline constexpr int MostEasterDays = 250;

// The entry's days from Easter: an optional sign and digits within the range; none otherwise.
std::optional<int> easterDaysOf(const HolidayEntry& entry);
// The entry's "MM-DD" the weekday rules count from: a day some year has; none otherwise.
std::optional<MonthDay> anchorOf(const HolidayEntry& entry);
// "06-19".
std::string monthDayText(int month, int day);

// What the rules counted from Easter or from a day store as the base date for marking
// `date`, when that is not `date` itself: Easter plus the days, or the day counted from in
// `date`'s year. `question` is what to ask before: empty when `date` is what the rule marks.
struct RuleBase {
    TDate base;
    std::string question;
};
std::optional<RuleBase> ruleBaseInsteadOf(const HolidayEntry& entry, TDate date);

} // namespace quorvel
