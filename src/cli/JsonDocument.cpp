#include "cli/JsonDocument.h"

#include "holidays/storage/ValidUtf8.h"

#include <ostream>
#include <rapidjson/ostreamwrapper.h>
#include <rapidjson/prettywriter.h>

namespace quorvel::cli {

struct JsonDocument::Impl {
    explicit Impl(std::ostream& stream) : out(stream), wrapper(stream), writer(wrapper) {
        writer.SetIndent(' ', 2);
    }

    std::ostream& out;
    rapidjson::OStreamWrapper wrapper;
    rapidjson::PrettyWriter<rapidjson::OStreamWrapper> writer;
};

JsonDocument::JsonDocument(std::ostream& out) : m_impl(std::make_unique<Impl>(out)) {}

JsonDocument::~JsonDocument() {
    m_impl->wrapper.Flush();
    m_impl->out << '\n';
}

void JsonDocument::beginObject() {
    m_impl->writer.StartObject();
}

void JsonDocument::endObject() {
    m_impl->writer.EndObject();
}

void JsonDocument::beginArray() {
    m_impl->writer.StartArray();
}

void JsonDocument::endArray() {
    m_impl->writer.EndArray();
}

void JsonDocument::key(std::string_view name) {
    m_impl->writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
}

void JsonDocument::string(std::string_view text) {
    const std::string valid = validUtf8(text);
    m_impl->writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void JsonDocument::number(std::int64_t value) {
    m_impl->writer.Int64(value);
}

void JsonDocument::boolean(bool value) {
    m_impl->writer.Bool(value);
}

void JsonDocument::null() {
    m_impl->writer.Null();
}

} // namespace quorvel::cli
