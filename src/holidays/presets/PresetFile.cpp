#include "holidays/presets/PresetFile.h"

#include "date/TDate.h"
#include "holidays/rules/Day.h"
#include "holidays/rules/EntryRuleFields.h"

#include <array>
#include <charconv>
#include <vector>

namespace quorvel {
namespace {

// clang-format off
constexpr std::array<std::string_view, 12> MonthWords{
    "january", "february", "march", "april", "may", "june",
    "july", "august", "september", "october", "november", "december"};
constexpr std::array<std::string_view, 7> WeekdayWords{ // by weekday column, Sunday first
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
constexpr std::array<std::string_view, 5> WeekWords{"first", "second", "third", "fourth", "last"};
// clang-format on

constexpr int FirstVictoriaDayYear = 1953;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> list;
    while (!(text = trimmed(text)).empty()) {
        std::size_t end = 0;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        list.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return list;
}

// "what 'word'", appended piece by piece: GCC 12 warns falsely about "'" + std::string.
std::string naming(std::string_view what, std::string_view word) {
    std::string text(what);
    text += " '";
    text += word;
    text += '\'';
    return text;
}

// The index of `word` in `table`, or -1.
template <std::size_t N>
int indexOf(const std::array<std::string_view, N>& table, std::string_view word) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == word)
            return static_cast<int>(i);
    return -1;
}

// Exactly `digits` decimal digits, or -1.
int fixedNumber(std::string_view text, std::size_t digits) {
    int value = -1;
    if (text.size() != digits ||
        std::from_chars(text.data(), text.data() + text.size(), value).ptr !=
            text.data() + text.size())
        return -1;
    return value;
}

std::optional<YearRange> yearsOf(std::string_view text) {
    const std::size_t dash = text.find('-');
    const int first = fixedNumber(text.substr(0, dash), 4);
    int last = first;
    if (dash != std::string_view::npos)
        last = dash + 1 == text.size() ? LastSupportedYear : fixedNumber(text.substr(dash + 1), 4);
    if (first < FirstSupportedYear || last > LastSupportedYear || last < first)
        return std::nullopt;
    return YearRange{first, last};
}

// "MM-DD" of a day some year has into month and day; false otherwise.
bool readMonthDay(std::string_view text, int& month, int& day) {
    if (text.size() != 5 || text[2] != '-')
        return false;
    month = fixedNumber(text.substr(0, 2), 2);
    day = fixedNumber(text.substr(3), 2);
    return TDate(day, month, 2000).isValid(); // 2000 is a leap year: every day some year has
}

// The words of a rule, without a trailing 'substitute', into `entry`; the problem, or empty.
std::string readRuleWords(const std::vector<std::string_view>& rule, PresetEntry& entry) {
    if (rule.empty())
        return "no rule";
    const std::string_view kind = rule[0];
    if (kind == "date") {
        if (rule.size() < 2 || rule.size() > 3 || rule[1].size() != 5 || rule[1][2] != '-')
            return "a date rule is 'date MM-DD' with 'observed', 'sunday-monday' or "
                   "'next-working-day' at most";
        entry.month = fixedNumber(rule[1].substr(0, 2), 2);
        entry.day = fixedNumber(rule[1].substr(3), 2);
        // 2000 is a leap year: every day some year has.
        if (!TDate(entry.day, entry.month, 2000).isValid())
            return naming("no month has the day", rule[1]);
        if (rule.size() == 2)
            return {};
        if (rule[2] == "observed")
            entry.shift = WeekendShift::SatToFriSunToMon;
        else if (rule[2] == "sunday-monday")
            entry.rule = PresetRule::DateSundayToMonday;
        else if (rule[2] == "next-working-day")
            entry.rule = PresetRule::DateNextWorkingDay;
        else if (rule[2] == "sunday-saturday")
            entry.rule = PresetRule::DateSundayToSaturday;
        else if (rule[2] == "weekend-monday")
            entry.rule = PresetRule::DateWeekendToMonday;
        else if (rule[2] == "sunday-next-free")
            entry.rule = PresetRule::DateSundayNextFree;
        else
            return naming("unknown move", rule[2]);
        return {};
    }
    if (kind == "weekday" && rule.size() == 4 &&
        (rule[2] == "on-or-after" || rule[2] == "on-or-before")) {
        entry.rule =
            rule[2] == "on-or-after" ? PresetRule::WeekdayOnOrAfter : PresetRule::WeekdayOnOrBefore;
        const int column = indexOf(WeekdayWords, rule[1]);
        if (column < 0)
            return naming("unknown weekday", rule[1]);
        entry.weekdayNumber = column == 0 ? 7 : column;
        if (!readMonthDay(rule[3], entry.month, entry.day))
            return naming("no month has the day", rule[3]);
        return {};
    }
    if (kind == "easter" && rule.size() == 2 &&
        (rule[1].starts_with('+') || rule[1].starts_with('-'))) {
        const std::string_view days = rule[1];
        int value = 0;
        const char* first = days.data() + (days.starts_with('+') ? 1 : 0);
        const auto [end, error] = std::from_chars(first, days.data() + days.size(), value);
        if (days.size() < 2 || (days[0] != '+' && days[0] != '-') || error != std::errc() ||
            end != days.data() + days.size() || value < FewestEasterDays || value > MostEasterDays)
            return "days from Easter are 'easter +N' or 'easter -N' within -80..+250";
        entry.rule = PresetRule::EasterOffset;
        entry.easterDays = value;
        return {};
    }
    if (kind == "weekday") {
        if (rule.size() != 4)
            return "a weekday rule is 'weekday WEEK WEEKDAY MONTH' or 'weekday WEEKDAY "
                   "on-or-after|on-or-before MM-DD'";
        entry.rule = PresetRule::Weekday;
        entry.week = indexOf(WeekWords, rule[1]) + 1;
        entry.weekdayColumn = indexOf(WeekdayWords, rule[2]);
        entry.month = indexOf(MonthWords, rule[3]) + 1;
        if (entry.week == 0)
            return naming("unknown week", rule[1]);
        if (entry.weekdayColumn < 0)
            return naming("unknown weekday", rule[2]);
        if (entry.month == 0)
            return naming("unknown month", rule[3]);
        return {};
    }
    struct Feast {
        std::string_view word;
        PresetRule rule;
    };
    constexpr std::array<Feast, 5> Feasts{{{"good-friday", PresetRule::GoodFriday},
                                           {"easter", PresetRule::Easter},
                                           {"easter-monday", PresetRule::EasterMonday},
                                           {"victoria-day", PresetRule::VictoriaDay},
                                           {"between-holidays", PresetRule::BetweenHolidays}}};
    for (const Feast& feast : Feasts) {
        if (kind != feast.word)
            continue;
        if (rule.size() != 1)
            return naming("nothing may follow", kind);
        entry.rule = feast.rule;
        return {};
    }
    return naming("unknown rule", kind);
}

// A line's rule words into `entry`; the problem, or empty.
std::string readRule(std::vector<std::string_view> rule, PresetEntry& entry) {
    if (rule.size() > 1 && rule.back() == "substitute") {
        entry.substitute = Substitute::NextFreeWeekday;
        rule.pop_back();
    }
    std::string problem = readRuleWords(rule, entry);
    if (problem.empty() && entry.substitute == Substitute::NextFreeWeekday &&
        (storedAsSingles(entry.rule) || entry.shift != WeekendShift::None))
        problem = "'substitute' goes with the table's rules and no other move";
    return problem;
}

// One definition line; the problem, or empty.
std::string readEntry(std::string_view line, PresetEntry& entry) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return "a definition is 'YEARS RULE = DESCRIPTION'";
    const std::string_view description = trimmed(line.substr(equals + 1));
    if (description.empty() || description.size() > DescriptionLength)
        return "a description has 1 to " + std::to_string(DescriptionLength) + " characters";
    for (const char c : description)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "a description holds no control characters";
    entry.description = description;

    const std::vector<std::string_view> left = words(line.substr(0, equals));
    const std::optional<YearRange> years = left.empty() ? std::nullopt : yearsOf(left[0]);
    if (!years)
        return "years are 'YYYY', 'YYYY-' or 'YYYY-YYYY' within 1752..3999";
    entry.years = *years;
    if (std::string problem = readRule({left.begin() + 1, left.end()}, entry); !problem.empty())
        return problem;
    if (entry.rule == PresetRule::VictoriaDay && entry.years.first < FirstVictoriaDayYear)
        return "Victoria Day is marked from 1953";
    return {};
}

// `line` is `word TEXT` (or the word alone): TEXT, trimmed; none for another line.
std::optional<std::string_view> directive(std::string_view line, std::string_view word) {
    if (!line.starts_with(word) || (line.size() > word.size() && !isBlank(line[word.size()])))
        return std::nullopt;
    return trimmed(line.substr(word.size()));
}

} // namespace

PresetParse parsePreset(std::string name, std::string_view text, const PresetIncluder& include) {
    HolidayPreset preset;
    preset.name = std::move(name);
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        const std::string at = "line " + std::to_string(number) + ": ";
        if (line.empty() || line.front() == '#')
            continue;
        if (const auto title = directive(line, "title")) {
            preset.title = *title;
            continue;
        }
        if (const auto country = directive(line, "country")) {
            preset.country = *country;
            continue;
        }
        if (const auto subdivision = directive(line, "subdivision")) {
            preset.subdivision = *subdivision;
            continue;
        }
        if (const auto other = directive(line, "include")) {
            // Another set's holidays, such as a country's in one of its states.
            const PresetParse included =
                include ? include(*other) : PresetParse{std::nullopt, "no set can be included"};
            if (!included.preset)
                return {std::nullopt,
                        at + "include '" + std::string(*other) + "': " + included.problem};
            for (const PresetEntry& entry : included.preset->entries)
                preset.entries.push_back(entry);
            continue;
        }
        PresetEntry entry;
        entry.line = number;
        if (std::string problem = readEntry(line, entry); !problem.empty())
            return {std::nullopt, at + problem};
        preset.entries.push_back(std::move(entry));
    }
    if (preset.entries.empty())
        return {std::nullopt, "no holiday is defined"};
    if (preset.country.empty())
        preset.country = preset.title;
    return {std::move(preset), {}};
}

} // namespace quorvel
