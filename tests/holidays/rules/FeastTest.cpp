#include "HolidayLoadSupport.h"
#include "date/TDate.h"
#include "holidays/rules/Feasts.h"

#include <climits>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::isoDate;

// The anonymous Gregorian algorithm (Meeus, Astronomical Algorithms, ch. 8; Jones 1876;
// Butcher 1876), written independently of the golden-number/epact computus under test.
MonthDay meeusEaster(int y) {
    const int a = y % 19;
    const int b = y / 100;
    const int c = y % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    return {n / 31, n % 31 + 1};
}

TEST(Feasts, EasterMatchesTheGregorianAlgorithmInEveryGregorianYear) {
    for (int year = 1753; year <= 3999; ++year)
        ASSERT_EQ(EasterDate(year), meeusEaster(year)) << year;
}

TEST(Feasts, GoodFridayIsTwoDaysBeforeEasterInEveryYear) {
    // Crossing from April back into March (Easter on 1 or 2 April) is the case to get right.
    for (int year = 1753; year <= 3999; ++year) {
        const MonthDay easter = EasterDate(year);
        const MonthDay friday = GoodFridayDate(year);
        ASSERT_EQ(TDate(friday.day, friday.month, year) + 2, TDate(easter.day, easter.month, year))
            << year;
    }
}

TEST(Feasts, VictoriaDayIsTheMondayBefore25MayInEveryYear) {
    for (int year = 1753; year <= 3999; ++year) {
        const MonthDay victoria = VictoriaDayDate(year);
        const TDate d(victoria.day, victoria.month, year);
        ASSERT_EQ(d.weekday(), Weekday::Monday) << year;
        ASSERT_GE(victoria.day, 18) << year;
        ASSERT_LE(victoria.day, 24) << year;
    }
}

TEST(Feasts, PublishedDates) {
    struct Case {
        const char* expected;
        MonthDay (*rule)(int);
        int year;
        const char* source;
    };
    const Case cases[] = {
        {"1999-04-04", EasterDate, 1999, "published Easter tables"},
        {"2000-04-23", EasterDate, 2000, "published Easter tables"},
        {"2024-03-31", EasterDate, 2024, "published Easter tables"},
        {"2025-04-20", EasterDate, 2025, "published Easter tables"},
        {"2285-03-22", EasterDate, 2285, "earliest possible Easter, published tables"},
        {"1752-03-29", EasterDate, 1752, "Julian Easter of 1752 (Old Style calendar)"},
        {"2024-03-29", GoodFridayDate, 2024, "2024 calendar"},
        {"2285-03-20", GoodFridayDate, 2285, "Easter 2285 minus two days"},
        {"2018-03-30", GoodFridayDate, 2018, "Easter 1 April 2018"},
        {"2015-05-18", VictoriaDayDate, 2015, "Canadian statutory holidays 2015"},
        {"2021-05-24", VictoriaDayDate, 2021, "Canadian statutory holidays 2021"},
        {"2022-05-23", VictoriaDayDate, 2022, "Canadian statutory holidays 2022"},
        {"2023-05-22", VictoriaDayDate, 2023, "Canadian statutory holidays 2023"},
    };
    for (const Case& c : cases) {
        const MonthDay md = c.rule(c.year);
        EXPECT_EQ(isoDate(c.year, md.month, md.day), c.expected) << c.source;
    }
}

TEST(Feasts, AnyIntYearGivesADateOfTheFeastsSeason) {
    for (const int year : {INT_MIN, -1, 0, 50, 1582, 10000, INT_MAX}) {
        const MonthDay easter = EasterDate(year);
        EXPECT_TRUE((easter.month == 3 && easter.day >= 22) ||
                    (easter.month == 4 && easter.day <= 25))
            << year;
        const MonthDay victoria = VictoriaDayDate(year);
        EXPECT_EQ(victoria.month, 5) << year;
        EXPECT_TRUE(victoria.day >= 18 && victoria.day <= 24) << year;
    }
}

} // namespace
} // namespace quorvel
