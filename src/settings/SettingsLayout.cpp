#include "settings/SettingsLayout.h"

#include "settings/HolDefsSettings.h"
#include "settings/TipsSettings.h"
#include "settings/WindowSelsSettings.h"
#include "settings/WordValues.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quorvel {
namespace {

using Form = ValueLayout::Form;
using Outside = ValueLayout::Outside;

constexpr ValueLayout flag(const char* name) {
    return {name, Form::Flag};
}
constexpr ValueLayout number(const char* name, NumberRange range,
                             Outside outside = Outside::ReadsAsDefault) {
    return {name, Form::Number, range, outside};
}
// Any number is the copy format, and copies in format 0 outside the known formats; the program
// itself writes -1 when Copy Date Special closes with OK and no line selected.
constexpr ValueLayout copyFormat(const char* name) {
    return {name, Form::Number, CopyFormatIndexes, Outside::ReadAsIs, -1, "for no line selected"};
}
constexpr ValueLayout savedDate(const char* name) {
    return {name,
            Form::Number,
            SavedDates,
            Outside::ReadsAsDefault,
            static_cast<std::int32_t>(NoSavedDate),
            "for no saved date"};
}

constexpr std::array<std::string_view, 2> WeekStartWords = {"sunday", "monday"};
constexpr std::array<std::string_view, 2> WeekNumberingWords = {"us", "iso"};
constexpr std::array<std::string_view, 3> DateOrderWords = {"mdy", "dmy", "ymd"};
constexpr std::array<std::string_view, 5> RollWords = {"none", "following", "preceding",
                                                       "modified-following", "modified-preceding"};
// Percentages, and 0 to follow the desktop's font size.
constexpr std::array<std::int32_t, 5> ZoomChoices = {100, 125, 150, 200, 0};

ValueLayout word(const char* name, std::span<const std::string_view> words) {
    ValueLayout layout{name, Form::Word};
    layout.words = words;
    return layout;
}
ValueLayout choice(const char* name, std::span<const std::int32_t> choices) {
    ValueLayout layout{name, Form::Choice};
    layout.choices = choices;
    return layout;
}

struct KeyLayout {
    const SettingsGroup& group;
    std::vector<ValueLayout> values;
};

// Every key and value the program reads, with the form its reader expects.
const std::vector<KeyLayout>& layout() {
    static const std::vector<KeyLayout> keys = [] {
        std::vector<KeyLayout> all = {
            {CountGroup,
             {{"days", Form::DaysText},
              flag("hol"),
              flag("early"),
              flag("late"),
              number("skip", SkipCodes),
              word("roll", RollWords)}},
            {OptionsGroup,
             {flag("sysTray"), flag("retSystrayMin"), flag("retWinSels"), flag("promptClose"),
              flag("splashMin"), flag("onTop"), word("weekStart", WeekStartWords),
              word("weekNumbering", WeekNumberingWords), word("dateOrder", DateOrderWords),
              choice("zoom", ZoomChoices)}},
            {WindowSelsGroup,
             {flag("curDateLeft"), flag("curDateRight"), savedDate("calDateLeft"),
              savedDate("calDateRight"), number("startWith", ChoiceCodes),
              number("plusMinus", ChoiceCodes), number("calcAmt", Amounts, Outside::ReadAsIs)}},
            {CalcGroup, {number("sel", UnitIndexes)}},
            {ActualGroup, {number("sel", UnitIndexes)}},
            {CopyGroup, {copyFormat("format")}},
            {TipsGroup, {}},
            {DisplayGroup, {number("DPI", Positive, Outside::ReadAsIs)}},
            {LocationGroup,
             {number("x", AnyNumber), number("y", AnyNumber), number("w", NotNegative),
              number("h", NotNegative)}},
            {HolDefsGroup,
             {number("DPI", Positive, Outside::ReadAsIs), number("x", AnyNumber),
              number("y", AnyNumber), number("w", NotNegative)}},
        };
        for (KeyLayout& key : all) {
            if (&key.group == &TipsGroup)
                for (const char* tip : TipKeys)
                    key.values.push_back({tip, Form::Presence});
            if (&key.group == &HolDefsGroup)
                for (const char* column : HolDefsSettings::ColumnValues)
                    key.values.push_back(number(column, NotNegative));
        }
        return all;
    }();
    return keys;
}

bool sameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// The text up to its terminator.
std::string_view textOf(std::span<const std::uint8_t> data) {
    std::size_t length = 0;
    while (length < data.size() && data[length] != 0)
        ++length;
    return {reinterpret_cast<const char*>(data.data()), length};
}

bool isDaysText(std::span<const std::uint8_t> data) {
    std::size_t length = 0;
    while (length < data.size() && data[length] != 0)
        ++length;
    if (length != 7)
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (data[i] != '0' && data[i] != '1')
            return false;
    return true;
}

} // namespace

const ValueLayout* findValueLayout(std::string_view path, std::string_view name) {
    for (const KeyLayout& key : layout()) {
        if (!sameName(path, key.group.key))
            continue;
        for (const ValueLayout& value : key.values)
            if (sameName(name, value.name))
                return &value;
    }
    return nullptr;
}

ValueReading readingOf(const ValueLayout& layout, DWORD type, std::span<const std::uint8_t> data) {
    // Data larger than the reader's buffer is not read at all: 8 bytes for days, else 4.
    if (layout.form == Form::DaysText)
        return {type == REG_SZ && isDaysText(data), data.size() > 8};
    if (layout.form == Form::Word) {
        const std::string_view text = textOf(data);
        const bool known =
            data.size() <= WordBufferSize &&
            std::find(layout.words.begin(), layout.words.end(), text) != layout.words.end();
        return {type == REG_SZ && known, !known};
    }
    if (data.size() > 4)
        return {false, true};
    const bool dword = type == REG_DWORD && data.size() == 4;
    const auto value = static_cast<std::int32_t>(dwordOf(data)); // as the readers take it
    switch (layout.form) {
    case Form::Flag:
        return {dword && (value == 0 || value == 1), false};
    case Form::Presence:
        return {dword, false};
    case Form::Choice: {
        const bool known =
            std::find(layout.choices.begin(), layout.choices.end(), value) != layout.choices.end();
        return {dword && known, !known};
    }
    case Form::Number:
    case Form::DaysText:
    case Form::Word:
        break;
    }
    const bool known = layout.range.contains(value) || layout.extra == value;
    return {dword && known, !known && layout.outside == ValueLayout::Outside::ReadsAsDefault};
}

std::string expectedFormText(const ValueLayout& layout) {
    switch (layout.form) {
    case Form::DaysText:
        return "--string of seven characters 0 or 1, Monday first (for example 1111100)";
    case Form::Flag:
        return "--dword 0 or 1";
    case Form::Presence:
        return "--dword with any number";
    case Form::Word: {
        std::string text = "--string";
        for (std::size_t i = 0; i < layout.words.size(); ++i)
            text += (i == 0                         ? " "
                     : i + 1 == layout.words.size() ? " or "
                                                    : ", ") +
                    std::string(layout.words[i]);
        return text;
    }
    case Form::Choice: {
        std::string text = "--dword";
        for (std::size_t i = 0; i < layout.choices.size(); ++i)
            text += (i == 0                           ? " "
                     : i + 1 == layout.choices.size() ? " or "
                                                      : ", ") +
                    std::to_string(layout.choices[i]);
        return text;
    }
    case Form::Number:
        break;
    }
    std::string text = "--dword from " + std::to_string(layout.range.low) + " to " +
                       std::to_string(layout.range.high);
    if (layout.extra)
        text += ", or " + std::to_string(*layout.extra) + " " + layout.extraMeaning;
    return text;
}

} // namespace quorvel
