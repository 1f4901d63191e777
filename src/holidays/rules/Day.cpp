#include "holidays/rules/Day.h"

#include <algorithm>
#include <cstring>

namespace quorvel {

std::string_view clippedDescription(std::string_view text) {
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    if (text.size() <= DescriptionLength)
        return text;
    std::size_t length = DescriptionLength;
    // Back off over continuation bytes (10xxxxxx) so the cut falls between characters.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0u) == 0x80u)
        --length;
    return text.substr(0, length);
}

Description storedText(std::string_view text) {
    const std::string_view clipped = clippedDescription(text);
    Description stored{};
    std::memcpy(stored.data(), clipped.data(), clipped.size());
    return stored;
}

} // namespace quorvel
