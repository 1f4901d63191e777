#include "date/DecimalDigits.h"

namespace quorvel {

char* writeLongDecimal(char* out, std::uint32_t value) {
    char* const end = out + (value >= 1'000'000'000 ? 10 : 9);
    for (char* at = end; at != out; value /= 10)
        *--at = static_cast<char>('0' + value % 10);
    return end;
}

} // namespace quorvel
