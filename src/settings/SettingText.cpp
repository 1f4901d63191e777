#include "settings/SettingText.h"

#include "date/TDate.h"

#include <algorithm>
#include <charconv>

namespace quorvel {
namespace {

using Kind = SettingChange::Kind;

std::optional<std::int32_t> parseNumber(std::string_view text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string isoDate(TDate date) {
    const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(date.year()) + "-" + twoDigits(date.month()) + "-" +
           twoDigits(date.day());
}

// Days after 14 September 1752 of a YYYY-MM-DD inside the supported span.
std::optional<std::int32_t> savedDateOf(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = parseNumber(text.substr(0, 4));
    const auto month = parseNumber(text.substr(5, 2));
    const auto day = parseNumber(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    const TDate date(*day, *month, *year);
    if (!date.isValid() || date < EarliestDate || date > LatestDate)
        return std::nullopt;
    return static_cast<std::int32_t>(date - EarliestDate);
}

std::string listOf(std::span<const std::string_view> words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + std::string(words[i]);
    return text;
}

bool isDaysText(std::string_view text) {
    return text.size() == 7 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

SettingChange store(SettingsStore::Value value) {
    return {Kind::Store, std::move(value)};
}

} // namespace

std::string settingText(const SettingDef& def, const SettingReading& reading) {
    if (reading.source == SettingReading::Source::Unstored && !def.defaultNote.empty())
        return std::string(def.defaultNote);
    switch (def.type) {
    case SettingType::Days:
    case SettingType::Word:
        return reading.text;
    case SettingType::Flag:
        return reading.number != 0 ? "on" : "off";
    case SettingType::Presence: // the prompt is shown until its value is stored
        return reading.number != 0 ? "off" : "on";
    case SettingType::Choice:
        for (std::size_t i = 0; i < def.choices.size(); ++i)
            if (def.choices[i] == reading.number)
                return std::string(def.words[i]);
        break;
    case SettingType::SavedDate:
        if (SavedDates.contains(reading.number))
            return isoDate(EarliestDate + reading.number);
        break;
    case SettingType::Number:
        break;
    }
    if (def.extra == reading.number && !def.extraWord.empty())
        return std::string(def.extraWord);
    return std::to_string(reading.number);
}

std::string storedText(const SettingsStore::Value& value) {
    if (value.type == SettingsStore::Type::Text) {
        const auto end = std::find(value.data.begin(), value.data.end(), std::uint8_t{0});
        return '"' + std::string(value.data.begin(), end) + '"';
    }
    if (value.type == SettingsStore::Type::Number && value.data.size() == 4)
        return std::to_string(static_cast<std::int32_t>(numberOf(value.data)));
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex = "hex:";
    for (std::size_t i = 0; i < value.data.size(); ++i) {
        if (i > 0)
            hex += ',';
        hex += Digits[value.data[i] >> 4];
        hex += Digits[value.data[i] & 0x0F];
    }
    return hex;
}

std::string expectedText(const SettingDef& def) {
    switch (def.type) {
    case SettingType::Days:
        return "seven characters 0 or 1, Monday first (for example 1111100)";
    case SettingType::Flag:
    case SettingType::Presence:
        return "on or off";
    case SettingType::Word:
    case SettingType::Choice:
        return listOf(def.words);
    case SettingType::SavedDate:
        return "a date from 1752-09-14 to 3999-12-31, or none";
    case SettingType::Number:
        break;
    }
    std::string text =
        "a number from " + std::to_string(def.range.low) + " to " + std::to_string(def.range.high);
    if (def.extra && !def.extraWord.empty())
        text += ", or " + std::string(def.extraWord);
    return text;
}

std::optional<SettingChange> parseSettingText(const SettingDef& def, std::string_view text,
                                              Checking checking) {
    const bool anything = checking == Checking::AnyNumberOrText;
    if (def.extra && !def.extraWord.empty() && text == def.extraWord)
        return store(numberValue(def, *def.extra));
    switch (def.type) {
    case SettingType::Days:
        if (isDaysText(text) || anything)
            return store(textValue(def, text));
        return std::nullopt;
    case SettingType::Word:
        if (std::find(def.words.begin(), def.words.end(), text) != def.words.end() || anything)
            return store(textValue(def, text));
        return std::nullopt;
    case SettingType::Flag:
        if (text == "on" || text == "off")
            return store(numberValue(def, text == "on" ? 1 : 0));
        break;
    case SettingType::Presence:
        if (text == "off")
            return store(numberValue(def, 0));
        if (text == "on")
            return SettingChange{Kind::Remove, {std::string(def.name), {}, {}}};
        break;
    case SettingType::Choice:
        for (std::size_t i = 0; i < def.words.size(); ++i)
            if (def.words[i] == text)
                return store(numberValue(def, def.choices[i]));
        break;
    case SettingType::SavedDate:
        if (const auto offset = savedDateOf(text))
            return store(numberValue(def, *offset));
        break;
    case SettingType::Number:
        if (const auto number = parseNumber(text);
            number && (def.range.contains(*number) || def.extra == *number))
            return store(numberValue(def, *number));
        break;
    }
    if (const auto number = parseNumber(text); number && anything)
        return store(numberValue(def, *number));
    return std::nullopt;
}

} // namespace quorvel
