#include "cli/JsonLines.h"

#include "cli/ActualParts.h"
#include "holidays/storage/ValidUtf8.h"

#include <array>
#include <charconv>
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

const Key Start("start"), Amount("amount"), Unit("unit"), Answer("answer"), Error("error"),
    BeforeRoll("before_roll"), RollKey("roll"), Input("input");

} // namespace

struct JsonLines::Impl {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
    std::string line; // a count line, written by hand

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

std::string_view JsonLines::count(std::string_view from, std::string_view to,
                                  std::int64_t countable, std::string_view actual) {
    static constexpr std::array<std::string_view, 4> Names{
        R"(,"actual":{"years":)", R"(,"months":)", R"(,"weeks":)", R"(,"days":)"};
    std::string& line = m_impl->line;
    line.clear();
    line.append(R"({"from":")").append(from).append(R"(","to":")").append(to);
    line.append(R"(","countable":)");
    std::array<char, 24> digits;
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), countable);
    line.append(digits.data(), written.ptr);
    const ActualParts parts = actualParts(actual);
    for (std::size_t i = 0; i < Names.size(); ++i)
        line.append(Names[i]).append(parts.number[i]);
    line.append(R"(,"text":")").append(actual).append("\"}}\n");
    return line;
}

std::string_view JsonLines::calc(std::string_view start, std::string_view amount,
                                 std::string_view unit, std::string_view answer,
                                 std::optional<Roll> roll) {
    Impl& d = *m_impl;
    d.begin();
    d.field(Start, start);
    d.field(Amount, amount);
    d.field(Unit, unit);
    if (roll) {
        d.field(BeforeRoll, roll->before);
        d.field(RollKey, roll->convention);
    }
    d.field(Answer, answer);
    return d.end();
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
