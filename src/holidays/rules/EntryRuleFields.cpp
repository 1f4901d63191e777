#include "holidays/rules/EntryRuleFields.h"

#include "holidays/rules/RuleOptions.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace quorvel {
namespace {

constexpr std::array<const char*, 8> WeekdayNames{"",         "Monday", "Tuesday",  "Wednesday",
                                                  "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

std::optional<int> easterDaysOf(const HolidayEntry& entry) {
    std::string_view text = entry.easterDays;
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int days = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        days < FewestEasterDays || days > MostEasterDays)
        return std::nullopt;
    return days;
}

std::optional<MonthDay> anchorOf(const HolidayEntry& entry) {
    const std::string& text = entry.anchorDay;
    if (text.size() != 5 || text[2] != '-')
        return std::nullopt;
    int month = 0;
    int day = 0;
    const auto number = [](std::string_view digits, int& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, value);
        return error == std::errc() && end == digits.data() + 2;
    };
    // 2000 is a leap year: every day some year has.
    if (!number(std::string_view(text).substr(0, 2), month) ||
        !number(std::string_view(text).substr(3, 2), day) || !TDate(day, month, 2000).isValid())
        return std::nullopt;
    return MonthDay{month, day};
}

std::string monthDayText(int month, int day) {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02d-%02d", month % 100, day % 100);
    return text.data();
}

std::optional<RuleBase> ruleBaseInsteadOf(const HolidayEntry& entry, TDate date) {
    if (!entry.recurring)
        return std::nullopt;
    const int year = date.year();
    if (entry.rule == RecurType::EasterOffset) {
        const std::optional<int> days = easterDaysOf(entry);
        if (!days)
            return std::nullopt;
        const TDate base = easterSunday(year) + *days;
        if (base == date)
            return std::nullopt;
        char count[16];
        std::snprintf(count, sizeof count, "%+d", *days);
        return RuleBase{base, "Selected date is not Easter " + std::string(count) +
                                  " days\nCorrect date will be used for base date\nContinue?"};
    }
    if (entry.rule != RecurType::WeekdayOnOrAfter && entry.rule != RecurType::WeekdayOnOrBefore)
        return std::nullopt;
    const std::optional<MonthDay> anchor = anchorOf(entry);
    const TDate base = anchor ? TDate(anchor->day, anchor->month, year) : TDate();
    if (!base.isValid() || entry.weekdayNumber < 1 || entry.weekdayNumber > 7)
        return std::nullopt;
    const bool after = entry.rule == RecurType::WeekdayOnOrAfter;
    const TDate marked = after ? weekdayOnOrAfter(base, entry.weekdayNumber)
                               : weekdayOnOrBefore(base, entry.weekdayNumber);
    if (marked == date)
        return RuleBase{base, {}};
    return RuleBase{base, std::string("Selected date is not the ") +
                              WeekdayNames[static_cast<std::size_t>(entry.weekdayNumber)] +
                              (after ? " on or after " : " on or before ") +
                              monthName(base.month()) + " " + std::to_string(base.day()) +
                              " of its year\n" +
                              WeekdayNames[static_cast<std::size_t>(entry.weekdayNumber)] + " " +
                              std::to_string(marked.day()) + " " + monthName(marked.month()) +
                              " will be marked\nContinue?"};
}

} // namespace quorvel
