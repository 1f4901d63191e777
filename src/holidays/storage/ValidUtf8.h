#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// `text` as valid UTF-8: each byte that does not belong to a well-formed sequence (overlong
// forms, surrogates and code points above U+10FFFF included) becomes U+FFFD. A stored
// description may hold any bytes; calendar files and JSON must not.
std::string validUtf8(std::string_view text);

} // namespace quorvel
