#include "holidays/rules/RuleNames.h"

#include <string>

namespace quorvel {

std::optional<RuleName> ruleNamed(std::string_view name) {
    for (const RuleName& entry : RuleNames)
        if (entry.name == name)
            return entry;
    return std::nullopt;
}

std::string_view ruleName(RecurType rule) {
    for (const RuleName& entry : RuleNames)
        if (entry.rule == rule && !entry.easterDays)
            return entry.name;
    return {};
}

namespace {

// "a, b, ... or z" of every entry's word.
template <class Entries, class Word> std::string wordList(const Entries& entries, Word word) {
    std::string list;
    for (std::size_t i = 0; i < entries.size(); ++i)
        list.append(i == 0 ? "" : i + 1 == entries.size() ? " or " : ", ").append(word(entries[i]));
    return list;
}

} // namespace

std::string ruleNameList() {
    return wordList(RuleNames, [](const RuleName& entry) { return entry.name; });
}

std::string shiftNameList() {
    return wordList(ShiftNames, [](const ShiftName& entry) { return entry.word; });
}

std::optional<WeekendShift> shiftNamed(std::string_view word) {
    for (const ShiftName& entry : ShiftNames)
        if (entry.word == word)
            return entry.shift;
    return std::nullopt;
}

std::string_view shiftName(WeekendShift shift) {
    for (const ShiftName& entry : ShiftNames)
        if (entry.shift == shift)
            return entry.word;
    return {};
}

std::optional<int> weekdayOfWord(std::string_view word) {
    for (std::size_t i = 0; i < WeekdayWords.size(); ++i)
        if (WeekdayWords[i] == word)
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::string_view weekdayWord(int weekdayNumber) {
    if (weekdayNumber < 1 || weekdayNumber > 7)
        return {};
    return WeekdayWords[static_cast<std::size_t>(weekdayNumber - 1)];
}

} // namespace quorvel
