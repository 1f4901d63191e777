#pragma once

#include "date/CivilDate.h"
#include "date/TDate.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quorvel::cli {

// The 10 characters at `text` read as YYYY-MM-DD: the date with its fields, or the invalid
// date when malformed, impossible or outside 14 Sep 1752 .. 31 Dec 3999 (so no year is ever
// read as two digits). Inline: a batch reads two a line.
inline CivilDate readIsoDate(const char* text);

// Exactly YYYY-MM-DD, as readIsoDate reads it.
TDate parseIsoDate(std::string_view text);

// Writes the 10 characters of YYYY-MM-DD at `out` and returns the end; `date` in range.
char* writeIsoDate(char* out, TDate date);
std::string isoDate(TDate date);

namespace iso {

// Month lengths with 29 days for February, by the month's two digits: 0 for anything but
// 1..12, so that one comparison of the day also rejects the month.
inline constexpr std::array<std::uint8_t, 100> MonthLength{0,  31, 29, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};

// Day number of day 0 of each month, less that of its year in YearBase below: with the year
// starting in March (so that a leap day ends it), (153 * m' + 2) / 5 + 1721119 with m' the
// month counted from March = 0.
inline constexpr std::array<std::uint32_t, 13> MonthBase = [] {
    std::array<std::uint32_t, 13> base{};
    for (std::uint32_t month = 1; month <= 12; ++month) {
        const std::uint32_t fromMarch = month > 2 ? month - 3 : month + 9;
        base[month] = (153 * fromMarch + 2) / 5 + 1721119;
    }
    return base;
}();

// Days before each March-based year y = 1751 .. 3999 (January and February belong to the year
// before): 365 y + y / 4 - y / 100 + y / 400.
inline constexpr std::uint32_t FirstMarchYear = 1751;
inline constexpr std::array<std::uint32_t, 3999 - FirstMarchYear + 1> YearBase = [] {
    std::array<std::uint32_t, 3999 - FirstMarchYear + 1> base{};
    for (std::uint32_t i = 0; i < base.size(); ++i) {
        const std::uint32_t y = FirstMarchYear + i;
        base[i] = 365 * y + y / 4 - y / 100 + y / 400;
    }
    return base;
}();

// Little-endian loads: byte i of the text is byte i of the value.
inline std::uint64_t load8(const char* p) {
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof v);
    } else {
        for (int i = 7; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(p[i]);
    }
    return v;
}
inline std::uint32_t load2(const char* p) {
    return static_cast<unsigned char>(p[0]) | static_cast<std::uint32_t>(p[1] & 0xFF) << 8;
}

} // namespace iso

inline CivilDate readIsoDate(const char* text) {
    // XOR with "0000-00-" and "00" leaves a digit as 0..9 and a dash as 0; adding 0x76 to a
    // digit byte and 0x7F to a dash byte then sets a byte's top bit exactly when it was
    // anything else, and with the top bits of the raw bytes folded in no add can carry.
    const std::uint64_t head = iso::load8(text) ^ 0x2D30302D30303030ull;
    const std::uint32_t tail = iso::load2(text + 8) ^ 0x3030u;
    if ((((head + 0x7F76767F76767676ull) | head) & 0x8080808080808080ull) != 0 ||
        (((tail + 0x7676u) | tail) & 0x8080u) != 0)
        return {};
    // Year digits pairwise: bytes 0 and 2 take 10 * b0 + b1 and 10 * b2 + b3, then one
    // multiplication joins the pairs in bits 16..31.
    std::uint32_t pairs = static_cast<std::uint32_t>(head);
    pairs = (pairs * 10 + (pairs >> 8)) & 0x00FF00FFu;
    const std::uint32_t year = ((pairs * (100u << 16 | 1u)) >> 16) & 0xFFFFu;
    const auto month = static_cast<std::uint32_t>(head >> 40 & 0xFFu) * 10 +
                       static_cast<std::uint32_t>(head >> 48 & 0xFFu);
    const std::uint32_t day = (tail & 0xFFu) * 10 + (tail >> 8);
    // Unsigned differences: day 0 wraps round and fails too.
    if (year - 1752 > 3999 - 1752 || day - 1 >= iso::MonthLength[month])
        return {};
    if (month == 2 && day == 29 && !TDate::isLeapYear(static_cast<int>(year)))
        return {};
    // Algorithm 199 by tables.
    const std::uint32_t marchYear = year - (month <= 2 ? 1u : 0u);
    const std::uint32_t julian =
        iso::YearBase[marchYear - iso::FirstMarchYear] + iso::MonthBase[month] + day;
    if (julian < EarliestDate.julian())
        return {};
    return {TDate(julian),
            {static_cast<int>(day), static_cast<int>(month), static_cast<int>(year)}};
}

} // namespace quorvel::cli
