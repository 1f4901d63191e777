#pragma once

#include "date/Weekday.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvel {

// A Gregorian calendar date held as its Julian Day Number (proleptic Gregorian rules for every
// year). The day number 0 is the invalid date: what an impossible day/month/year yields.
// Years 0..99 given to the constructor mean 1900..1999.
class TDate {
public:
    // Years outside this span make no date; 9999 keeps every day number well inside 32 bits.
    static constexpr int MinYear = 1;
    static constexpr int MaxYear = 9999;

    constexpr TDate() = default;
    constexpr explicit TDate(std::uint32_t julian) : m_julian(julian) {}
    // The date of day/month/year, or the invalid date when the triple is no real date.
    constexpr TDate(int day, int month, int year) : m_julian(julianFrom(day, month, year)) {}

    constexpr bool isValid() const { return m_julian != 0; }
    constexpr std::uint32_t julian() const { return m_julian; }

    constexpr int day() const { return civil().day; }
    constexpr int month() const { return civil().month; }
    constexpr int year() const { return civil().year; }

    constexpr Weekday weekday() const { return weekdayOf(m_julian); }
    constexpr int dayOfYear() const;  // [1, 366]
    constexpr int weekNumber() const; // [1, 54]

    // The calendar rules, for the full year (no two-digit reading) and any sign. Without a
    // branch on February or on the year, which random dates would mispredict.
    static constexpr bool isLeapYear(std::int64_t year);
    static constexpr int monthLength(int month, std::int64_t year); // 28..31; 0 unless 1..12
    // monthLength with the constructor's reading of years 0..99 as 1900..1999.
    static constexpr int daysInMonth(int month, int year);
    // The day number of a real date given with its full year (Algorithm 199); the one formula
    // every reader of dates uses once it has checked the fields.
    static constexpr std::uint32_t dayNumber(int day, int month, int year);
    // 1 January of year plus n - 1 days; the invalid date when n is not a day of that year.
    static constexpr TDate fromDayOfYear(int n, int year);

    // Monday = 0 mod 7 on the day number; 1 January 2000 (2451545) is a Saturday.
    static constexpr Weekday weekdayOf(std::int64_t julian) {
        return static_cast<Weekday>(((julian + 1) % 7 + 6) % 7 + 1);
    }

    struct Civil {
        int day;   // [1, 31]
        int month; // [1, 12]
        int year;
    };
    constexpr Civil civil() const;

    friend constexpr bool operator==(TDate, TDate) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=> as a 0 literal
    friend constexpr auto operator<=>(TDate, TDate) = default;

    // Day arithmetic on the day number; callers keep results inside the supported range.
    constexpr TDate operator+(std::int32_t days) const {
        return TDate(static_cast<std::uint32_t>(static_cast<std::int64_t>(m_julian) + days));
    }
    constexpr TDate operator-(std::int32_t days) const {
        return TDate(static_cast<std::uint32_t>(static_cast<std::int64_t>(m_julian) - days));
    }
    constexpr std::int64_t operator-(TDate other) const {
        return static_cast<std::int64_t>(m_julian) - other.m_julian;
    }

private:
    static constexpr std::uint32_t julianFrom(int day, int month, int year);

    std::uint32_t m_julian = 0;
};

constexpr std::uint32_t TDate::julianFrom(int day, int month, int year) {
    if (year >= 0 && year <= 99)
        year += 1900;
    if (year < MinYear || year > MaxYear || day < 1 || day > monthLength(month, year))
        return 0;
    return dayNumber(day, month, year);
}

// ACM Algorithm 199: the year starts in March so that the leap day ends it; then 365 days a
// year and a leap day every fourth year, less every hundredth, plus every four-hundredth.
// Day, month, year: the constructor's order, which every reader of dates keeps.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
constexpr std::uint32_t TDate::dayNumber(int day, int month, int year) {
    const auto fromMarch = static_cast<std::uint32_t>(month > 2 ? month - 3 : month + 9); // [0, 11]
    const auto y = static_cast<std::uint32_t>(month > 2 ? year : year - 1); // [0, 9999]
    const std::uint32_t c = y / 100;                                        // [0, 99]
    return 365 * y + y / 4 - c + c / 4 + (153 * fromMarch + 2) / 5 +
           static_cast<std::uint32_t>(day) + 1721119;
}

// The inverse of Algorithm 199: 146097-day centuries, 1461-day four-year cycles, 153-day
// five-month groups, then March-based months mapped back to 1..12.
constexpr TDate::Civil TDate::civil() const {
    std::int64_t j = static_cast<std::int64_t>(m_julian) - 1721119;
    std::int64_t y = (4 * j - 1) / 146097;
    j = 4 * j - 1 - 146097 * y;
    std::int64_t d = j / 4;
    j = (4 * d + 3) / 1461;
    d = 4 * d + 3 - 1461 * j;
    d = (d + 4) / 4;
    std::int64_t m = (5 * d - 3) / 153; // [0, 11], March = 0
    d = 5 * d - 3 - 153 * m;
    d = (d + 5) / 5;
    y = 100 * y + j;
    if (m < 10) {
        m += 3;
    } else {
        m -= 9;
        ++y;
    }
    return {static_cast<int>(d), static_cast<int>(m), static_cast<int>(y)};
}

// Divisible by 4, and by 25 only when by 16 too: the same as by 100 only when by 400 too, with
// one division. The masks take negative years modulo 4 and 16 as well.
constexpr bool TDate::isLeapYear(std::int64_t year) {
    return ((year & 3) == 0) & ((year % 25 != 0) | ((year & 15) == 0));
}

constexpr int TDate::monthLength(int month, std::int64_t year) {
    constexpr std::array<std::int8_t, 13> lengths{0,  31, 28, 31, 30, 31, 30,
                                                  31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return lengths[static_cast<std::size_t>(month)] + ((month == 2) & isLeapYear(year));
}

constexpr int TDate::daysInMonth(int month, int year) {
    return monthLength(month, year >= 0 && year <= 99 ? year + 1900 : year);
}

constexpr int TDate::dayOfYear() const {
    return static_cast<int>(m_julian - dayNumber(31, 12, year() - 1));
}

// Weeks begin on Sunday; week 1 is the week holding 1 January.
constexpr int TDate::weekNumber() const {
    const int sundayBased = sundayFirstIndex(weekday()) + 1; // Sunday = 1 .. Saturday = 7
    const int x = dayOfYear() + 7 - sundayBased;
    return x % 7 == 0 ? x / 7 : x / 7 + 1;
}

// The day of the year first, as the name reads it.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
constexpr TDate TDate::fromDayOfYear(int n, int year) {
    const TDate first(1, 1, year);
    if (!first.isValid() || n < 1 || n > (isLeapYear(first.year()) ? 366 : 365))
        return {};
    return first + (n - 1);
}

inline constexpr TDate EarliestDate{2361222};         // 14 September 1752, a Thursday
inline constexpr TDate LatestDate{3182029};           // 31 December 3999, a Friday
inline constexpr std::int64_t SupportedSpan = 820807; // LatestDate - EarliestDate

// The range by years; its first month, September 1752, is supported from the 14th only.
inline constexpr int FirstSupportedYear = EarliestDate.year();   // 1752
inline constexpr int FirstSupportedMonth = EarliestDate.month(); // 9
inline constexpr int LastSupportedYear = LatestDate.year();      // 3999

constexpr bool isInRange(TDate d) {
    return d >= EarliestDate && d <= LatestDate;
}

// True when the triple (two-digit years as 19xx) is a real date inside the supported range.
constexpr bool isDateInRange(int year, int month, int day) {
    const TDate d(day, month, year);
    return d.isValid() && isInRange(d);
}

// "January".."December" for 1..12; nullptr for any other month.
const char* monthName(int month);
// "Monday".."Sunday".
const char* weekdayName(Weekday day);

// The program's own tables.
extern const std::array<const char*, 12> MonthAbbrevs; // "Jan".."Dec"
extern const std::array<const char*, 12> MonthNames;   // index 0 = January
extern const std::array<const char*, 7> DayNames;      // index 0 = Sunday

} // namespace quorvel
