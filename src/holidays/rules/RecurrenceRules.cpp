#include "holidays/rules/RecurrenceRules.h"

#include <climits>

namespace quorvel {

int parseRuleCode(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) {
            value = INT_MAX;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

std::string ruleCodeText(int code) {
    return code == 0 ? std::string() : std::to_string(code);
}

TDate sameWeekAndDay(int year, int month, int week, int weekdayColumn, LastWeek lastWeek) {
    const TDate firstOfMonth(1, month, year);
    if (!firstOfMonth.isValid() || weekdayColumn < 0 || weekdayColumn > 6 || week < 1 || week > 5)
        return {};
    const int e = sundayFirstIndex(firstOfMonth.weekday());
    const int first = 1 + (weekdayColumn - e) + (e > weekdayColumn ? 7 : 0); // [1, 7]
    int day = first + 7 * (week - 1);
    if (week == 5 || lastWeek == LastWeek::Always) {
        day = first + 21;
        if (day + 7 <= TDate::daysInMonth(month, firstOfMonth.year()))
            day += 7;
    }
    return firstOfMonth + (day - 1);
}

} // namespace quorvel
