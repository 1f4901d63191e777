#pragma once

#include <array>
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

    static TDate today(); // local date of the system clock

    constexpr bool isValid() const { return m_julian != 0; }
    constexpr std::uint32_t julian() const { return m_julian; }

    constexpr int day() const { return civil().day; }
    constexpr int month() const { return civil().month; }
    constexpr int year() const { return civil().year; }

    constexpr int weekdayNumber() const { return weekdayNumberOf(m_julian); } // 1 = Monday .. 7
    constexpr int weekdayColumn() const { return weekdayNumber() % 7; }       // 0 = Sunday .. 6
    constexpr int dayOfYear() const;                                          // [1, 366]
    constexpr int weekNumber() const;                                         // [1, 54]

    static constexpr bool isLeapYear(int year);
    static constexpr int daysInMonth(int month, int year); // 28..31; 0 for a month not 1..12
    // 1 January of year plus n - 1 days; the invalid date when n is not a day of that year.
    static constexpr TDate fromDayOfYear(int n, int year);

    // Monday = 0 mod 7 on the day number; 1 January 2000 (2451545) is a Saturday (6).
    static constexpr int weekdayNumberOf(std::int64_t julian) {
        return static_cast<int>(((julian + 1) % 7 + 6) % 7) + 1;
    }

    struct Civil {
        int day;   // [1, 31]
        int month; // [1, 12]
        int year;
    };
    constexpr Civil civil() const;

    friend constexpr bool operator==(TDate, TDate) = default;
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
    // Algorithm 199 on a triple already checked (and with the full year).
    static constexpr std::uint32_t julianOf(int day, int month, int year);

    std::uint32_t m_julian = 0;
};

// ACM Algorithm 199: the year starts in March so that the leap day ends it.
constexpr std::uint32_t TDate::julianFrom(int day, int month, int year) {
    if (year >= 0 && year <= 99)
        year += 1900;
    if (year < MinYear || year > MaxYear || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(month, year))
        return 0;
    return julianOf(day, month, year);
}

constexpr std::uint32_t TDate::julianOf(int day, int month, int year) {
    const std::int64_t mp = month > 2 ? month - 3 : month + 9; // [0, 11], March = 0
    const std::int64_t yp = month > 2 ? year : year - 1;       // [0, 9999] for years [1, 9999]
    const std::int64_t c = yp / 100;                           // [0, 99]
    const std::int64_t a = yp - 100 * c;                       // [0, 99]
    return static_cast<std::uint32_t>((146097 * c) / 4 + (1461 * a) / 4 + (153 * mp + 2) / 5 + day +
                                      1721119);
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

constexpr bool TDate::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr int TDate::daysInMonth(int month, int year) {
    if (year >= 0 && year <= 99)
        year += 1900;
    constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

constexpr int TDate::dayOfYear() const {
    return static_cast<int>(m_julian - julianOf(31, 12, year() - 1));
}

// Weeks begin on Sunday; week 1 is the week holding 1 January.
constexpr int TDate::weekNumber() const {
    const int sundayBased = weekdayNumber() % 7 + 1; // Sunday = 1 .. Saturday = 7
    const int x = dayOfYear() + 7 - sundayBased;
    return x % 7 == 0 ? x / 7 : x / 7 + 1;
}

constexpr TDate TDate::fromDayOfYear(int n, int year) {
    const TDate first(1, 1, year);
    if (!first.isValid() || n < 1 || n > (isLeapYear(first.year()) ? 366 : 365))
        return {};
    return first + (n - 1);
}

inline constexpr TDate EarliestDate{2361222};         // 14 September 1752, a Thursday
inline constexpr TDate LatestDate{3182029};           // 31 December 3999, a Friday
inline constexpr std::int64_t SupportedSpan = 820807; // LatestDate - EarliestDate

constexpr bool isInRange(TDate d) {
    return d >= EarliestDate && d <= LatestDate;
}

// True when the triple (two-digit years as 19xx) is a real date inside the supported range.
constexpr bool isDateInRange(int year, int month, int day) {
    const TDate d(day, month, year);
    return d.isValid() && isInRange(d);
}

// Names the date type gives: "January".."December" for 1..12, "Monday".."Sunday" for 1..7;
// nullptr for any other index.
const char* monthName(int month);
const char* weekdayName(int weekdayNumber);

// The program's own tables.
extern const std::array<const char*, 12> MonthAbbrevs; // "Jan".."Dec"
extern const std::array<const char*, 12> MonthNames;   // index 0 = January
extern const std::array<const char*, 7> DayNames;      // index 0 = Sunday

} // namespace quorvel
