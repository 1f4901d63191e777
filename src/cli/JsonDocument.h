#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace quorvel::cli {

// One JSON document on a stream, written by RapidJSON as the calls come (so a long list is
// never held whole), indented two spaces and ended by a line break. Texts are made valid
// UTF-8 first.
class JsonDocument {
public:
    explicit JsonDocument(std::ostream& out);
    ~JsonDocument(); // writes the closing line break
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);
    void string(std::string_view text);
    void number(std::int64_t value);
    void boolean(bool value);
    void null();

    // key and value at once.
    void field(std::string_view name, std::string_view text) {
        key(name);
        string(text);
    }
    void field(std::string_view name, const char* text) { field(name, std::string_view(text)); }
    void field(std::string_view name, std::int64_t value) {
        key(name);
        number(value);
    }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace quorvel::cli
