#pragma once

#include "date/CalcOptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::cli {

// The spreadsheet's and numpy's ways of saying which days work, read into the engine's terms.

// `--weekend CODE` is the other way of giving `--days MASK`: when `weekend` is given, `days`
// becomes its working-day mask. The usage problem when both are given; the refusal text
// (`refusal`) when the code is none of WORKDAY.INTL's.
struct WeekendProblem {
    std::string usage;   // the two options together
    std::string refusal; // a malformed code
    bool any() const { return !usage.empty() || !refusal.empty(); }
};
WeekendProblem weekendAsDays(std::optional<std::string>& days,
                             const std::optional<std::string>& weekend, const char* daysOption,
                             const char* weekendOption);

// The days a roll lands on, from --roll-days MASK or --roll-weekend CODE (at most one) and
// --roll-hol 0|1; what is not given comes from the counting criteria. `problem` is set when
// they are malformed or clash.
struct RollDaysWords {
    std::optional<std::string> days, weekend, hol;
    bool any() const { return days || weekend || hol; }
};
struct RollDaysRead {
    std::optional<std::array<std::int32_t, 7>> days;
    std::optional<std::int32_t> hol;
    WeekendProblem problem;
};
RollDaysRead readRollDays(const RollDaysWords& words, bool rollGiven);

// "keep" or "clamp"; nothing else.
std::optional<MonthEnd> monthEndFromWord(std::string_view word);

// count --inclusive counts both ends, as NETWORKDAYS does: the usage problem when --early or
// --late says otherwise on the same command line.
std::optional<std::string> inclusiveProblem(bool inclusive, bool earlyGiven, bool lateGiven);

// Help texts, for the commands' usage.
extern const char* const RollDaysHelp; // --roll-days, --roll-weekend, amount 0, the deadline
extern const char* const MonthEndHelp; // --month-end

} // namespace quorvel::cli
