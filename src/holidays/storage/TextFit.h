#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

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
