#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// Control characters in a description (C0, DEL and, in UTF-8, C1): none of them is text, and
// on a terminal they ring, move the cursor or recolour what follows; a TAB adds a column.
bool hasControlCharacters(std::string_view text);

// Each control character replaced by a space, for text taken in from a file.
std::string withoutControlCharacters(std::string_view text);

// Each control character shown as \xHH (\u00HH for a C1 one), for text written to a terminal
// or a line-based list.
std::string escapedControlCharacters(std::string_view text);

} // namespace quorvel
