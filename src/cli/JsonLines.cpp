#include "cli/JsonLines.h"

#include "holidays/ValidUtf8.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>

namespace quorvel::cli {

struct JsonLines::Impl {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};

    void begin() {
        buffer.Clear();
        writer.Reset(buffer);
        writer.StartObject();
    }
    // Keys and the texts of dates, counts and units are ASCII the program wrote.
    void field(std::string_view key, std::string_view text) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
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
    Impl& d = *m_impl;
    d.begin();
    d.field("from", from);
    d.field("to", to);
    d.writer.Key("countable", 9);
    d.writer.Int64(countable);
    d.field("actual", actual);
    return d.end();
}

std::string_view JsonLines::calc(std::string_view start, std::string_view amount,
                                 std::string_view unit, std::string_view answer) {
    Impl& d = *m_impl;
    d.begin();
    d.field("start", start);
    d.field("amount", amount);
    d.field("unit", unit);
    d.field("answer", answer);
    return d.end();
}

std::string_view JsonLines::error(std::string_view message) {
    Impl& d = *m_impl;
    d.begin();
    d.field("error", validUtf8(message));
    return d.end();
}

std::string_view JsonLines::blank() {
    Impl& d = *m_impl;
    d.begin();
    return d.end();
}

} // namespace quorvel::cli
