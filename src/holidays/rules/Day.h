#pragma once

#include "date/TDate.h"

#include <array>
#include <compare>
#include <cstdint>
#include <string_view>

namespace quorvel {

// A description as stored: at most 40 bytes. Longer text is cut, never inside a UTF-8
// character, and text after an embedded NUL is dropped.
inline constexpr std::size_t DescriptionLength = 40;
using Description = std::array<char, DescriptionLength + 1>; // NUL-terminated
std::string_view clippedDescription(std::string_view text);
Description storedText(std::string_view text); // clipped and terminated

// One marked date, with the base date of the recurring definition that produced it (all three
// 0 for a single holiday) and that definition's description.
struct Day {
    std::int32_t year = 0;
    std::int32_t baseYear = 0;
    std::int32_t month = 0;
    std::int32_t baseMonth = 0;
    std::int32_t day = 0;
    std::int32_t baseDay = 0;
    Description description{};

    void setDescription(std::string_view text) { description = storedText(text); }
    std::string_view descriptionText() const { return description.data(); }
    TDate date() const { return TDate(day, month, year); }
    bool recurring() const { return baseYear != 0; }

    // Identity and order are those of the date alone; base and description take no part.
    friend constexpr bool operator==(const Day& a, const Day& b) {
        return a.year == b.year && a.month == b.month && a.day == b.day;
    }
    friend constexpr std::strong_ordering operator<=>(const Day& a, const Day& b) {
        if (a.year != b.year)
            return a.year <=> b.year;
        if (a.month != b.month)
            return a.month <=> b.month;
        return a.day <=> b.day;
    }
};

} // namespace quorvel
