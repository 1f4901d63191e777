#pragma once

#include <string_view>

namespace quorvel {

// A text's leading integer read the way C's atoi reads it: blanks (space, tab, line breaks,
// vertical tab, form feed) skipped, an optional sign, then decimal digits up to the first
// other character; 0 when there are none. Unlike atoi an overlong number is defined: it
// saturates at the int range.
int cStyleInteger(std::string_view text);

} // namespace quorvel
