#include "cli/JsonLines.h"

#include "cli/ActualParts.h"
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

const Key Start("start"), Amount("amount"), Unit("unit"), Answer("answer"), Error("error"),
    BeforeRoll("before_roll"), RollKey("roll"), Input("input");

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

char* copy(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

char* JsonLines::writeCount(char* out, std::string_view from, std::string_view to,
                            std::int64_t countable, std::string_view actual) {
    static constexpr std::array<std::string_view, 4> Names{
        R"(,"actual":{"years":)", R"(,"months":)", R"(,"weeks":)", R"(,"days":)"};
    out = copy(out, R"({"from":")");
    out = copy(out, from);
    out = copy(out, R"(","to":")");
    out = copy(out, to);
    out = copy(out, R"(","countable":)");
    out = std::to_chars(out, out + 24, countable).ptr;
    const ActualParts parts = actualParts(actual);
    for (std::size_t i = 0; i < Names.size(); ++i) {
        out = copy(out, Names[i]);
        out = copy(out, parts.number[i]);
    }
    out = copy(out, R"(,"text":")");
    out = copy(out, actual);
    return copy(out, "\"}}\n");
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
