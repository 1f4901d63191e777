#pragma once

#include <array>
#include <string_view>

namespace quorvel::cli {

// The numbers of an Actual text ("1 Yr, 2 Mths, 3 Wks, 4 Days") as the digits it shows,
// years, months, weeks and days in that order; "0" where the chosen unit leaves a part out.
// Read back from the text so the numbers can never disagree with it.
struct ActualParts {
    std::array<std::string_view, 4> number{"0", "0", "0", "0"};
};

inline ActualParts actualParts(std::string_view text) {
    ActualParts parts;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        if (space == std::string_view::npos || space + 1 >= text.size())
            break;
        const std::string_view number = text.substr(at, space - at);
        const char label = text[space + 1];
        const int part = label == 'Y'   ? 0
                         : label == 'M' ? 1
                         : label == 'W' ? 2
                         : label == 'D' ? 3
                                        : -1;
        if (part < 0 || number.empty() ||
            number.find_first_not_of("-0123456789") != std::string_view::npos)
            return ActualParts{}; // not an Actual text (an invalid selection)
        parts.number[static_cast<std::size_t>(part)] = number;
        const std::size_t comma = text.find(", ", space);
        if (comma == std::string_view::npos)
            break;
        at = comma + 2;
    }
    return parts;
}

} // namespace quorvel::cli
