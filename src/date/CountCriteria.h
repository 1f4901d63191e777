#pragma once

#include "date/Weekday.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvel {

// Which days a count or a calculation by days admits. Every field holds 0 or 1; the two skip
// flags are never both 1. Call refresh() after changing any field.
struct CountCriteria {
    std::array<std::int32_t, 7> days{1, 1, 1, 1, 1, 1, 1}; // index 0 = Monday .. 6 = Sunday
    std::int32_t hol = 1;           // 1: marked holidays count like other days
    std::int32_t early = 0;         // 1: the earliest date of a range counts
    std::int32_t late = 1;          // 1: the latest date of a range counts
    std::int32_t skipSatSunHol = 0; // an addition ending on Sat, Sun or a holiday moves on
    std::int32_t skipSunHol = 0;    // an addition ending on Sun or a holiday moves on

    // Derived, kept beside the record.
    std::int32_t includedDays = 7; // number of days flags that are 1, [0, 7]
    std::int32_t allCount = 1;     // 1 when every weekday and holidays count

    void refresh() {
        includedDays = 0;
        for (auto flag : days)
            includedDays += flag == 1 ? 1 : 0;
        allCount = includedDays == 7 && hol == 1 ? 1 : 0;
    }

    bool includes(Weekday day) const {
        return days[static_cast<std::size_t>(isoNumber(day) - 1)] == 1;
    }

    // Bit (isoNumber - 1) set for each included weekday.
    std::uint8_t weekdayMask() const {
        std::uint8_t mask = 0;
        for (int i = 0; i < 7; ++i)
            if (days[i] == 1)
                mask = static_cast<std::uint8_t>(mask | (1u << i));
        return mask;
    }

    // allCount, exactly one end counted and no skip rule: counts equal plain day differences.
    bool isActual() const {
        return allCount == 1 && early != late && skipSatSunHol == 0 && skipSunHol == 0;
    }

    // The stored `days` form, Monday first: '1' includes a weekday; any other character, or a
    // text ending before the seventh, excludes it.
    void setDaysText(std::string_view text) {
        for (std::size_t i = 0; i < days.size(); ++i)
            days[i] = i < text.size() && text[i] == '1' ? 1 : 0;
    }
    // Seven '1'/'0' characters and the terminator.
    std::array<char, 8> daysText() const {
        std::array<char, 8> text{};
        for (std::size_t i = 0; i < days.size(); ++i)
            text[i] = days[i] == 1 ? '1' : '0';
        return text;
    }

    // The stored forms: "1111111" Monday first, and skip 0 none, 1 Sat/Sun/hol, 2 Sun/hol.
    int skipCode() const { return skipSatSunHol == 1 ? 1 : skipSunHol == 1 ? 2 : 0; }
    void setSkipCode(long code) {
        skipSatSunHol = code == 1 ? 1 : 0;
        skipSunHol = code == 2 ? 1 : 0;
    }
};

} // namespace quorvel
