#include "cli/JsonLines.h"

#include "date/ActualText.h"
#include "date/DecimalDigits.h"
#include "holidays/storage/ValidUtf8.h"

#include <array>
#include <charconv>
#include <cstring>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>

namespace quorvel::cli {

namespace {

// A key as the writer writes it, made once: a batch writes the same few keys millions of
// times, and the writer escapes a text a character at a time.
class Key {
public:
    explicit Key(const char* name) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.String(name);
        m_json.assign(buffer.GetString(), buffer.GetSize());
    }
    const std::string& json() const { return m_json; }

private:
    std::string m_json;
};

const Key Error("error"), Input("input");

} // namespace

struct JsonLines::Impl {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};

    void begin() {
        buffer.Clear();
        writer.Reset(buffer);
        writer.StartObject();
    }
    void key(const Key& name) {
        writer.RawValue(name.json().data(), name.json().size(), rapidjson::kStringType);
    }
    void field(const Key& name, std::string_view text) {
        key(name);
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    std::string_view end() {
        writer.EndObject();
        buffer.Put('\n');
        return {buffer.GetString(), buffer.GetSize()};
    }
};

JsonLines::JsonLines() : m_impl(std::make_unique<Impl>()) {}

JsonLines::~JsonLines() = default;

namespace {

// A fixed text: its size is known here, so the copy is a few moves rather than a call.
template <std::size_t N> char* put(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

[[gnu::noinline]] char* anyNumber(char* out, std::int64_t value) {
    return std::to_chars(out, out + 20, value).ptr;
}

// Needs 20 bytes of room. Counts and parts of real dates take the short way.
inline char* number(char* out, std::int64_t value) {
    if (value >= 0 && value < 100'000'000) [[likely]]
        return writeDecimal(out, static_cast<std::uint32_t>(value));
    return anyNumber(out, value);
}

// The same for the parts of a difference, which are mostly below 100 (years below 10,000).
inline char* part(char* out, std::int64_t value) {
    if (value >= 0 && value < 100) [[likely]]
        return writeSmallDecimal(out, static_cast<std::uint32_t>(value));
    if (value >= 0 && value < 10'000)
        return writeShortDecimal(out, static_cast<std::uint32_t>(value));
    return number(out, value);
}

} // namespace

char* JsonLines::writeCount(char* out, const char* from, const char* to, std::int64_t countable,
                            const CivilDate& a, const CivilDate& b, int actualIndex) {
    // The text's longest is well under ShortText, and its buffer is longer than that, so a
    // usual text is copied as a fixed block.
    constexpr std::size_t ShortText = 64;
    static_assert(ShortText <= ActualText::Room);
    static_assert(9 + 10 + 8 + 10 + 14 + 20 + 19 + 20 + 10 + 20 + 9 + 20 + 8 + 20 + 9 +
                      ActualText::Room + 4 <=
                  CountRoom);
    std::array<char, ActualText::Room> text;
    ActualText::Numbers numbers;
    const auto size = static_cast<std::size_t>(
        ActualText::write(text.data(), a, b, actualIndex, numbers) - text.data());
    out = put(out, R"({"from":")");
    std::memcpy(out, from, 10);
    out = put(out + 10, R"(","to":")");
    std::memcpy(out, to, 10);
    out = put(out + 10, R"(","countable":)");
    out = number(out, countable);
    // The parts a unit leaves out are always 0, and a batch has one unit: written as one text.
    switch (actualIndex) {
    case ActualDays:
        out = put(out, R"(,"actual":{"years":0,"months":0,"weeks":0,"days":)");
        out = number(out, numbers.days);
        break;
    case ActualWeeks:
        out = put(out, R"(,"actual":{"years":0,"months":0,"weeks":)");
        out = number(out, numbers.weeks);
        out = put(out, R"(,"days":)");
        out = part(out, numbers.days);
        break;
    default:
        out = part(put(out, R"(,"actual":{"years":)"), numbers.years);
        out = part(put(out, R"(,"months":)"), numbers.months);
        out = part(put(out, R"(,"weeks":)"), numbers.weeks);
        out = part(put(out, R"(,"days":)"), numbers.days);
        break;
    }
    out = put(out, R"(,"text":")");
    if (size <= ShortText)
        std::memcpy(out, text.data(), ShortText);
    else
        std::memcpy(out, text.data(), size);
    return put(out + size, "\"}}\n");
}

char* JsonLines::writeCalc(char* out, const char* start, std::string_view amount,
                           std::string_view unit, const char* answer, std::optional<Roll> roll) {
    out = put(out, R"({"start":")");
    std::memcpy(out, start, 10);
    out = put(out + 10, R"(","amount":")");
    std::memcpy(out, amount.data(), amount.size());
    out = put(out + amount.size(), R"(","unit":")");
    std::memcpy(out, unit.data(), unit.size());
    out += unit.size();
    if (roll) {
        out = put(out, R"(","before_roll":")");
        std::memcpy(out, roll->before, 10);
        out = put(out + 10, R"(","roll":")");
        std::memcpy(out, roll->convention.data(), roll->convention.size());
        out += roll->convention.size();
    }
    out = put(out, R"(","answer":")");
    std::memcpy(out, answer, 10);
    return put(out + 10, "\"}\n");
}

std::string_view JsonLines::error(std::string_view message, std::optional<std::string_view> input) {
    Impl& d = *m_impl;
    d.begin();
    d.field(Error, validUtf8(message));
    if (input) {
        std::string_view text = *input;
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        d.field(Input, validUtf8(text));
    }
    return d.end();
}

std::string_view JsonLines::blank() {
    Impl& d = *m_impl;
    d.begin();
    return d.end();
}

} // namespace quorvel::cli
