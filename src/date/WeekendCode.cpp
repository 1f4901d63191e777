#include "date/WeekendCode.h"

namespace quorvel {

std::optional<std::string> daysFromWeekend(std::string_view code) {
    std::string days(7, '1');
    if (code.size() == 7 && code.find_first_not_of("01") == std::string_view::npos) {
        for (std::size_t i = 0; i < days.size(); ++i)
            days[i] = code[i] == '1' ? '0' : '1';
        return days;
    }
    int number = 0;
    if (code.size() == 1 && code[0] >= '1' && code[0] <= '7')
        number = code[0] - '0';
    else if (code.size() == 2 && code[0] == '1' && code[1] >= '1' && code[1] <= '7')
        number = 10 + (code[1] - '0');
    else
        return std::nullopt;
    // Index 0 is Monday: weekend 1 starts on Saturday (5), each next number a day earlier;
    // 11 is Sunday (6) and each next number a day later.
    if (number <= 7) {
        days[static_cast<std::size_t>((number + 4) % 7)] = '0';
        days[static_cast<std::size_t>((number + 5) % 7)] = '0';
    } else {
        days[static_cast<std::size_t>((number - 5) % 7)] = '0';
    }
    return days;
}

} // namespace quorvel
