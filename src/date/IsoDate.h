#pragma once

#include "date/CivilDate.h"
#include "date/TDate.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace quorvel {

// The fields of the 10 characters at `text` when they have the form YYYY-MM-DD (digits with a
// dash at 4 and 7), whatever their values; false otherwise. Inline: a batch reads two a line.
inline bool readIsoFields(const char* text, TDate::Civil& fields);

// The same characters as a date with its fields, or the invalid date when malformed,
// impossible or outside 14 Sep 1752 .. 31 Dec 3999 (so no year is ever read as two digits).
inline CivilDate readIsoDate(const char* text);

// Exactly YYYY-MM-DD, as readIsoDate reads it.
TDate parseIsoDate(std::string_view text);

// Writes the 10 characters of YYYY-MM-DD at `out` and returns the end; `date` in range.
char* writeIsoDate(char* out, TDate date);
std::string isoDate(TDate date);

namespace iso {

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

// Month lengths with 29 days for February, by the month's two digits: 0 for anything but
// 1..12, so that one comparison of the day also rejects the month.
inline constexpr std::array<std::uint8_t, 100> MonthLength = [] {
    std::array<std::uint8_t, 100> lengths{};
    for (int month = 1; month <= 12; ++month)
        lengths[static_cast<std::size_t>(month)] =
            static_cast<std::uint8_t>(TDate::monthLength(month, 2000)); // a leap year
    return lengths;
}();

// TDate::dayNumber as two look-ups, both worked out by it: the day before 1 March of each
// March-based year 1751 .. 3999 (January and February belong to the year before), and how
// many days after 1 March each month starts, the same in every year since the leap day ends it.
inline constexpr int FirstMarchYear = 1751;
inline constexpr std::array<std::uint32_t, 3999 - FirstMarchYear + 1> YearBase = [] {
    std::array<std::uint32_t, 3999 - FirstMarchYear + 1> base{};
    for (std::size_t i = 0; i < base.size(); ++i)
        base[i] = TDate::dayNumber(1, 3, FirstMarchYear + static_cast<int>(i)) - 1;
    return base;
}();
inline constexpr std::array<std::uint32_t, 13> MonthBase = [] {
    constexpr int Year = 2000;
    std::array<std::uint32_t, 13> base{};
    for (int month = 1; month <= 12; ++month)
        base[static_cast<std::size_t>(month)] =
            TDate::dayNumber(1, month, month > 2 ? Year : Year + 1) - TDate::dayNumber(1, 3, Year);
    return base;
}();

} // namespace iso

inline bool readIsoFields(const char* text, TDate::Civil& fields) {
    // XOR with "0000-00-" and "00" leaves a digit as 0..9 and a dash as 0; adding 0x76 to a
    // digit byte and 0x7F to a dash byte then sets a byte's top bit exactly when it was
    // anything else, and with the top bits of the raw bytes folded in no add can carry.
    const std::uint64_t head = iso::load8(text) ^ 0x2D30302D30303030ull;
    const std::uint32_t tail = iso::load2(text + 8) ^ 0x3030u;
    if ((((head + 0x7F76767F76767676ull) | head) & 0x8080808080808080ull) != 0 ||
        (((tail + 0x7676u) | tail) & 0x8080u) != 0)
        return false;
    // Year digits pairwise: bytes 0 and 2 take 10 * b0 + b1 and 10 * b2 + b3, then one
    // multiplication joins the pairs in bits 16..31.
    std::uint32_t pairs = static_cast<std::uint32_t>(head);
    pairs = (pairs * 10 + (pairs >> 8)) & 0x00FF00FFu;
    fields.year = static_cast<int>(((pairs * (100u << 16 | 1u)) >> 16) & 0xFFFFu);     // [0, 9999]
    fields.month = static_cast<int>((head >> 40 & 0xFFu) * 10 + (head >> 48 & 0xFFu)); // [0, 99]
    fields.day = static_cast<int>((tail & 0xFFu) * 10 + (tail >> 8));                  // [0, 99]
    return true;
}

inline CivilDate readIsoDate(const char* text) {
    TDate::Civil c{};
    if (!readIsoFields(text, c))
        return {};
    // Unsigned differences: day 0 wraps round and fails too.
    if (static_cast<unsigned>(c.year - 1752) > 3999 - 1752 ||
        static_cast<unsigned>(c.day - 1) >= iso::MonthLength[static_cast<std::size_t>(c.month)])
        return {};
    if (c.month == 2 && c.day == 29 && !TDate::isLeapYear(c.year))
        return {};
    const auto month = static_cast<std::size_t>(c.month);
    const int marchYear = c.year - (c.month <= 2 ? 1 : 0);
    const std::uint32_t julian =
        iso::YearBase[static_cast<std::size_t>(marchYear - iso::FirstMarchYear)] +
        iso::MonthBase[month] + static_cast<std::uint32_t>(c.day);
    if (julian < EarliestDate.julian())
        return {};
    return {TDate(julian), c};
}

} // namespace quorvel
