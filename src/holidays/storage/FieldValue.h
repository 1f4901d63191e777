#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel {

// One value of a row as the engine holds it: empty (NULL), an integer or a text, or, in a row
// someone else stored, a real number or raw bytes where the table declares otherwise.
using FieldBytes = std::vector<std::uint8_t>;
using FieldValue = std::variant<std::monostate, std::int64_t, std::string, double, FieldBytes>;

// The longest prefix of `text` of at most `maxBytes` bytes that does not end inside a UTF-8
// sequence, so a truncated description stays valid text.
constexpr std::size_t fitUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text.size();
    }
    std::size_t length = maxBytes;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u) {
        --length; // text[length] continues a sequence that started before it
    }
    return length;
}

} // namespace quorvel
