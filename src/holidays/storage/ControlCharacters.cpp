#include "holidays/storage/ControlCharacters.h"

#include <cstdio>

namespace quorvel {
namespace {

// The length of the control character at `text[i]`: 1 for C0 or DEL, 2 for a C1 character
// (U+0080..U+009F, encoded C2 80..C2 9F), 0 for anything else.
std::size_t controlAt(std::string_view text, std::size_t i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    if (byte == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F)
            return 2;
    }
    return 0;
}

template <typename Replace> std::string replaced(std::string_view text, Replace replace) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = controlAt(text, i)) {
            replace(result, text.substr(i, length));
            i += length;
        } else {
            result += text[i++];
        }
    }
    return result;
}

} // namespace

bool hasControlCharacters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (controlAt(text, i))
            return true;
    }
    return false;
}

std::string withoutControlCharacters(std::string_view text) {
    return replaced(text, [](std::string& out, std::string_view) { out += ' '; });
}

std::string escapedControlCharacters(std::string_view text) {
    return replaced(text, [](std::string& out, std::string_view control) {
        char escaped[8];
        if (control.size() == 1)
            std::snprintf(escaped, sizeof escaped, "\\x%02X",
                          static_cast<unsigned char>(control[0]));
        else
            std::snprintf(escaped, sizeof escaped, "\\u%04X",
                          static_cast<unsigned char>(control[1]));
        out += escaped;
    });
}

} // namespace quorvel
