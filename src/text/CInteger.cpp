#include "text/CInteger.h"

#include <climits>
#include <cstdint>

namespace quorvel {
namespace {

constexpr bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int cStyleInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr std::int64_t Limit = std::int64_t{INT_MAX} + 1; // the magnitude of INT_MIN
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (magnitude < Limit) // past the limit the value is decided; the digits still end it
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    if (negative)
        return magnitude >= Limit ? INT_MIN : static_cast<int>(-magnitude);
    return magnitude >= INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

} // namespace quorvel
