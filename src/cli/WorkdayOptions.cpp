#include "cli/WorkdayOptions.h"

#include "date/WeekendCode.h"

namespace quorvel::cli {

const char* const RollDaysHelp =
    "      --roll-days XXXXXXX or --roll-weekend CODE: the weekdays the roll lands on, in the\n"
    "      forms of --days and --weekend; --roll-hol 0|1: 0, a marked holiday is no working\n"
    "      day. Each defaults to the counting criteria's (--days, --hol). With --roll the\n"
    "      amount may be 0: the start itself, or the working day it rolls to (numpy's\n"
    "      busday_offset(d, 0, roll)).\n"
    "      30 calendar days after service, then the next business day (Christmas a holiday):\n"
    "        quorvel calc --start 2026-11-25 --plus 30 --unit days --days 1111111 --hol 1 \\\n"
    "          --roll following --roll-weekend 1 --roll-hol 0 --holiday 2026-12-25\n"
    "        2026-12-28\n";

const char* const MonthEndHelp =
    "      --month-end keep|clamp: months and years from the last day of a month: keep gives\n"
    "      the last day of the result's month (2027-02-28 + 3 months = 2027-05-31, as\n"
    "      EOMONTH-based sheets do); clamp (the default) keeps the day number, lowered to the\n"
    "      month's last day where it has fewer.\n";

WeekendProblem weekendAsDays(std::optional<std::string>& days,
                             const std::optional<std::string>& weekend, const char* daysOption,
                             const char* weekendOption) {
    WeekendProblem problem;
    if (!weekend)
        return problem;
    if (days) {
        problem.usage = std::string("give ") + daysOption + " or " + weekendOption +
                        ", not both: they are two ways of saying the same days";
        return problem;
    }
    days = daysFromWeekend(*weekend);
    if (!days)
        problem.refusal = std::string(weekendOption) +
                          " needs a weekend number 1 to 7 or 11 to 17, or seven flags 0 or 1, "
                          "Monday first, 1 for a day off (for example 0000011)";
    return problem;
}

RollDaysRead readRollDays(const RollDaysWords& words, bool rollGiven) {
    RollDaysRead read;
    if (words.any() && !rollGiven) {
        const char* option = words.days      ? "--roll-days"
                             : words.weekend ? "--roll-weekend"
                                             : "--roll-hol";
        read.problem.usage = std::string(option) + " says where a --roll lands; give --roll too";
        return read;
    }
    if (words.hol) {
        if (*words.hol != "0" && *words.hol != "1") {
            read.problem.refusal = "--roll-hol needs 0 or 1";
            return read;
        }
        read.hol = *words.hol == "1" ? 1 : 0;
    }
    std::optional<std::string> mask = words.days;
    read.problem = weekendAsDays(mask, words.weekend, "--roll-days", "--roll-weekend");
    if (read.problem.any() || !mask)
        return read;
    if (mask->size() != 7 || mask->find_first_not_of("01") != std::string::npos) {
        read.problem.refusal =
            "--roll-days needs seven flags 0 or 1, Monday first (for example 1111100)";
        return read;
    }
    std::array<std::int32_t, 7> flags{};
    for (std::size_t i = 0; i < flags.size(); ++i)
        flags[i] = (*mask)[i] == '1' ? 1 : 0;
    read.days = flags;
    return read;
}

std::optional<MonthEnd> monthEndFromWord(std::string_view word) {
    if (word == "keep")
        return MonthEnd::Keep;
    if (word == "clamp")
        return MonthEnd::Clamp;
    return std::nullopt;
}

std::optional<std::string> inclusiveProblem(bool inclusive, bool earlyGiven, bool lateGiven) {
    if (inclusive && (earlyGiven || lateGiven))
        return std::string("--inclusive counts both dates; give it or ") +
               (earlyGiven ? "--early" : "--late") + ", not both";
    return std::nullopt;
}

} // namespace quorvel::cli
