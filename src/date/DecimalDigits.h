#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quorvel {

// Whether every character of `text` is a decimal digit (true for an empty text), as the
// program's digit-only fields admit.
constexpr bool isAllDigits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A year as the year fields take it, on the window and the command line alike: one to four
// digits. Whether it is a supported year is the range check's business.
constexpr bool isYearText(std::string_view text) {
    return !text.empty() && text.size() <= 4 && isAllDigits(text);
}

// The decimal value of the digits that the first `width` characters of `text` start with, as
// an edit field that admits only digits holds its number; 0 when there are none.
constexpr std::int32_t leadingNumber(std::string_view text, std::size_t width) {
    std::int32_t value = 0;
    for (char c : text.substr(0, width)) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "00" .. "99".
inline constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// writeDecimal for `value` below 100: two bytes written whatever the length, which decides no
// branch (random values would mispredict it).
inline char* writeSmallDecimal(char* out, std::uint32_t value) {
    std::memcpy(out, &DigitPairs[std::size_t{2} * value], 2);
    const auto oneDigit = static_cast<std::size_t>(value < 10);
    out[0] = out[oneDigit];
    return out + 2 - oneDigit;
}

// Stores the low `n` bytes of `value` at `out`, the lowest first.
template <std::size_t n> void storeLowBytes(char* out, std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &value, n);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = static_cast<char>(value >> (8 * i));
    }
}

// writeDecimal for `value` below 10^4 (years apart): four bytes written whatever the length.
inline char* writeShortDecimal(char* out, std::uint32_t value) {
    const auto pair = [](std::uint32_t twoDigits) {
        const char* p = &DigitPairs[std::size_t{2} * twoDigits];
        return static_cast<std::uint32_t>(static_cast<unsigned char>(p[0])) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) << 8;
    };
    const std::uint32_t zeros = (value < 1000 ? 1u : 0u) + (value < 100 ? 1u : 0u) +
                                (value < 10 ? 1u : 0u); // leading ones of the four
    storeLowBytes<4>(out, (pair(value / 100) | pair(value % 100) << 16) >> (8 * zeros));
    return out + 4 - zeros;
}

// writeDecimal for values of nine or ten digits.
char* writeLongDecimal(char* out, std::uint32_t value);

// Writes `value` in decimal, no leading zeros, at `out` and returns the end. Below 10^8 (every
// count and difference of supported dates) it writes eight bytes whatever the length, so `out`
// needs room for ten.
inline char* writeDecimal(char* out, std::uint32_t value) {
    if (value >= 100'000'000)
        return writeLongDecimal(out, value);
    // Eight digits, one a byte with the leading digit in the lowest byte: split into two
    // halves of four, each half into two of two, each of those into two digits, all halves at
    // once in one 64-bit word (the multiplications are exact divisions by 100 and by 10 over
    // these ranges).
    const std::uint64_t fours = value / 10'000 | std::uint64_t{value % 10'000} << 32;
    const std::uint64_t hundreds = ((fours * 10486) >> 20) & 0x0000007F0000007Full;
    const std::uint64_t twos = (fours - 100 * hundreds) << 16 | hundreds;
    const std::uint64_t tens = ((twos * 103) >> 10) & 0x000F000F000F000Full;
    const std::uint64_t digits = (twos - 10 * tens) << 8 | tens;
    // Leading zero digits are the low zero bytes; the last digit always stays.
    const int zeros = std::countr_zero(digits | std::uint64_t{1} << 56) / 8;
    storeLowBytes<8>(out, (digits >> (8 * zeros)) + 0x3030303030303030ull);
    return out + 8 - zeros;
}

} // namespace quorvel
