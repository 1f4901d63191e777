#include "settings/SettingReading.h"

#include <algorithm>

namespace quorvel {
namespace {

using Source = SettingReading::Source;
using Type = SettingsStore::Type;

// The largest data each reader takes: seven characters and a terminator for days, the longest
// word and its terminator, else a 32-bit number. Larger data is not read at all.
constexpr std::size_t DaysBytes = 8;
constexpr std::size_t WordBytes = 32;
constexpr std::size_t NumberBytes = 4;

std::string textOf(std::span<const std::uint8_t> data) {
    const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
    return {data.begin(), end};
}

bool isDaysText(const std::string& text) {
    return text.size() == 7 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
}

SettingReading byDefault(const SettingDef& def, Source source) {
    return {source, def.defaultNumber, std::string(def.defaultText)};
}

SettingReading readNumber(const SettingDef& def, const SettingsStore::Value& stored) {
    const bool number = stored.type == Type::Number && stored.data.size() == NumberBytes;
    const auto value = static_cast<std::int32_t>(numberOf(stored.data));
    const Source form = number ? Source::Stored : Source::OtherForm;
    switch (def.type) {
    case SettingType::Flag:
        return {value == 0 || value == 1 ? form : Source::OtherForm, value != 0 ? 1 : 0, {}};
    case SettingType::Presence:
        return {form, 1, {}};
    case SettingType::Choice:
        if (std::find(def.choices.begin(), def.choices.end(), value) == def.choices.end())
            return byDefault(def, Source::StoredAsDefault);
        return {form, value, {}};
    default:
        break;
    }
    const bool known = def.range.contains(value) || def.extra == value;
    if (!known && def.outside == OutOfRange::ReadsAsDefault)
        return byDefault(def, Source::StoredAsDefault);
    return {known ? form : Source::OtherForm, value, {}};
}

} // namespace

std::uint32_t numberOf(std::span<const std::uint8_t> data) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < data.size() && i < NumberBytes; ++i)
        number |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return number;
}

SettingReading readSetting(const SettingDef& def, const SettingsStore::Value* stored) {
    if (!stored)
        return byDefault(def, Source::Unstored);
    // The stored type is not compared with the expected one: data that fits is taken as it is.
    const bool text = stored->type == Type::Text;
    switch (def.type) {
    case SettingType::Days: {
        if (stored->data.size() > DaysBytes)
            return byDefault(def, Source::StoredAsDefault);
        std::string days = textOf(stored->data);
        const Source form = text && isDaysText(days) ? Source::Stored : Source::OtherForm;
        return {form, 0, std::move(days)};
    }
    case SettingType::Word: {
        std::string word = textOf(stored->data);
        if (stored->data.size() > WordBytes ||
            std::find(def.words.begin(), def.words.end(), word) == def.words.end())
            return byDefault(def, Source::StoredAsDefault);
        return {text ? Source::Stored : Source::OtherForm, 0, std::move(word)};
    }
    default:
        break;
    }
    if (stored->data.size() > NumberBytes)
        return byDefault(def, Source::StoredAsDefault);
    return readNumber(def, *stored);
}

SettingsStore::Value numberValue(const SettingDef& def, std::int32_t number) {
    const auto bits = static_cast<std::uint32_t>(number);
    return {std::string(def.name),
            Type::Number,
            {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
             static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)}};
}

SettingsStore::Value textValue(const SettingDef& def, std::string_view text) {
    SettingsStore::Value value{std::string(def.name), Type::Text, {text.begin(), text.end()}};
    value.data.push_back(0); // stored with its terminator, as the program has always stored text
    return value;
}

} // namespace quorvel
