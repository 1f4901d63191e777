#include "date/TDate.h"

#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

TEST(TDate, RangeConstants) {
    EXPECT_EQ(TDate(14, 9, 1752), EarliestDate);
    EXPECT_EQ(TDate(31, 12, 3999), LatestDate);
    EXPECT_EQ(LatestDate - EarliestDate, SupportedSpan);
}

// Every day from 1 January 100 (the first year the two-digit rule leaves alone) to 31 December
// 9999, checked against a civil successor computed independently of Algorithm 199.
TEST(TDate, WalkEveryDayOfTenMillennia) {
    int day = 1, month = 1, year = 100;
    TDate date(day, month, year);
    ASSERT_TRUE(date.isValid());
    int weekday = isoNumber(date.weekday());
    int ordinal = 1;
    int week = 1;
    const TDate last(31, 12, 9999);
    for (;;) {
        const TDate::Civil c = date.civil();
        ASSERT_EQ(c.day, day) << date.julian();
        ASSERT_EQ(c.month, month) << date.julian();
        ASSERT_EQ(c.year, year) << date.julian();
        ASSERT_EQ(TDate(day, month, year), date);
        ASSERT_EQ(isoNumber(date.weekday()), weekday);
        ASSERT_EQ(sundayFirstIndex(date.weekday()), weekday % 7);
        ASSERT_EQ(date.dayOfYear(), ordinal);
        ASSERT_EQ(TDate::fromDayOfYear(ordinal, year), date);
        ASSERT_EQ(date.weekNumber(), week) << year << "-" << month << "-" << day;
        if (date == last)
            break;

        // The civil successor, by month lengths alone.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        ASSERT_EQ(TDate::daysInMonth(month, year), lengths[month - 1]);
        if (++day > lengths[month - 1]) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        date = date + 1;
        weekday = weekday % 7 + 1;
        const bool newYear = day == 1 && month == 1;
        ordinal = newYear ? 1 : ordinal + 1;
        // Weeks begin on Sunday; 1 January always opens week 1.
        week = newYear ? 1 : weekday == 7 ? week + 1 : week;
    }
}

TEST(TDate, CalendarFacts) {
    struct Row {
        const char* name;
        TDate date;
        std::uint32_t julian;
        int weekday;
        int column;
        int dayOfYear;
        int week;
    };
    const Row rows[] = {
        {"1752-09-14 earliest", TDate(14, 9, 1752), 2361222, 4, 4, 258, 38},
        {"3999-12-31 latest", TDate(31, 12, 3999), 3182029, 5, 5, 365, 53},
        {"2000-01-01", TDate(1, 1, 2000), 2451545, 6, 6, 1, 1},
        {"2000-01-02 Sunday", TDate(2, 1, 2000), 2451546, 7, 0, 2, 2},
        {"2000-12-31 week 54", TDate(31, 12, 2000), 2451910, 7, 0, 366, 54},
        {"1900-03-01", TDate(1, 3, 1900), 2415080, 4, 4, 60, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.date.julian(), row.julian);
        EXPECT_EQ(isoNumber(row.date.weekday()), row.weekday);
        EXPECT_EQ(sundayFirstIndex(row.date.weekday()), row.column);
        EXPECT_EQ(row.date.dayOfYear(), row.dayOfYear);
        EXPECT_EQ(row.date.weekNumber(), row.week);
    }
    EXPECT_EQ(TDate::weekdayOf(0), Weekday::Monday); // day number 0 mod 7 is a Monday
    EXPECT_EQ(TDate::weekdayOf(-1), Weekday::Sunday);
    EXPECT_EQ(TDate::weekdayOf(-8), Weekday::Sunday);
}

TEST(TDate, ImpossibleTriplesAndTwoDigitYears) {
    EXPECT_FALSE(TDate(29, 2, 1900).isValid());
    EXPECT_TRUE(TDate(29, 2, 2000).isValid());
    EXPECT_FALSE(TDate(31, 2, 2000).isValid());
    EXPECT_FALSE(TDate(1, 13, 2000).isValid());
    EXPECT_FALSE(TDate(0, 1, 2000).isValid());
    EXPECT_FALSE(TDate(1, 0, 2000).isValid());
    EXPECT_FALSE(TDate(1, 1, -5).isValid());
    EXPECT_EQ(TDate(0, 1, 2000).julian(), 0u);

    EXPECT_EQ(TDate::daysInMonth(2, 1900), 28);
    EXPECT_EQ(TDate::daysInMonth(2, 2000), 29);
    EXPECT_EQ(TDate::daysInMonth(2, 0), 28); // year 0 is 1900
    EXPECT_EQ(TDate::daysInMonth(4, 2001), 30);

    EXPECT_EQ(TDate(31, 12, 99), TDate(31, 12, 1999));
    EXPECT_EQ(TDate(1, 1, 0), TDate(1, 1, 1900));
    EXPECT_FALSE(TDate(29, 2, 0).isValid()); // 1900 is no leap year
    EXPECT_NE(TDate(1, 1, 100), TDate(1, 1, 2000));

    EXPECT_TRUE(TDate::isLeapYear(1752));
    EXPECT_TRUE(TDate::isLeapYear(2000));
    EXPECT_FALSE(TDate::isLeapYear(1800));
    EXPECT_FALSE(TDate::isLeapYear(1900));
    EXPECT_FALSE(TDate::isLeapYear(2100));
}

// The one-division leap rule against the textbook one, negative and far years included, and
// monthLength taking the year as given where daysInMonth reads two digits.
TEST(TDate, LeapRuleForAnyYear) {
    for (std::int64_t year = -2000; year <= 12000; ++year) {
        const bool textbook = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        ASSERT_EQ(TDate::isLeapYear(year), textbook) << year;
        ASSERT_EQ(TDate::monthLength(2, year), textbook ? 29 : 28) << year;
    }
    EXPECT_EQ(TDate::monthLength(2, 0), 29); // year 0 itself, not 1900
    EXPECT_EQ(TDate::daysInMonth(2, 0), 28);
    EXPECT_EQ(TDate::monthLength(13, 2000), 0);
    EXPECT_EQ(TDate::monthLength(0, 2000), 0);
}

TEST(TDate, OrdinalDays) {
    EXPECT_EQ(TDate::fromDayOfYear(60, 1900), TDate(1, 3, 1900));
    EXPECT_EQ(TDate::fromDayOfYear(365, 1900), TDate(31, 12, 1900));
    EXPECT_FALSE(TDate::fromDayOfYear(366, 1900).isValid());
    EXPECT_EQ(TDate::fromDayOfYear(366, 2000), TDate(31, 12, 2000));
    EXPECT_EQ(TDate::fromDayOfYear(60, 2000), TDate(29, 2, 2000));
    EXPECT_EQ(TDate::fromDayOfYear(258, 1752), EarliestDate);
    EXPECT_FALSE(TDate::fromDayOfYear(0, 2000).isValid());
    EXPECT_EQ(TDate::fromDayOfYear(1, 99), TDate(1, 1, 1999));
}

TEST(TDate, DateInRange) {
    EXPECT_FALSE(isDateInRange(1752, 9, 13));
    EXPECT_TRUE(isDateInRange(1752, 9, 14));
    EXPECT_TRUE(isDateInRange(3999, 12, 31));
    EXPECT_FALSE(isDateInRange(4000, 1, 1));
    EXPECT_FALSE(isDateInRange(2001, 2, 29));
    EXPECT_TRUE(isDateInRange(99, 1, 1)); // 1999
    EXPECT_TRUE(isDateInRange(0, 1, 1));  // 1900
}

TEST(TDate, DayArithmetic) {
    const TDate d(1, 1, 2000);
    EXPECT_EQ(d + 10, TDate(11, 1, 2000));
    EXPECT_EQ(d - 1, TDate(31, 12, 1999));
    EXPECT_EQ(TDate(1, 3, 2000) - TDate(1, 2, 2000), 29);
    EXPECT_EQ(TDate(1, 2, 2000) - TDate(1, 3, 2000), -29);
    EXPECT_LT(EarliestDate, LatestDate);
}

TEST(TDate, Names) {
    EXPECT_STREQ(monthName(1), "January");
    EXPECT_STREQ(monthName(12), "December");
    EXPECT_EQ(monthName(0), nullptr);
    EXPECT_EQ(monthName(13), nullptr);
    EXPECT_STREQ(weekdayName(Weekday::Monday), "Monday");
    EXPECT_STREQ(weekdayName(Weekday::Sunday), "Sunday");
    EXPECT_STREQ(weekdayName(EarliestDate.weekday()), "Thursday");
    EXPECT_STREQ(MonthAbbrevs[8], "Sep");
    EXPECT_STREQ(MonthNames[0], "January");
    EXPECT_STREQ(DayNames[0], "Sunday");
    EXPECT_STREQ(DayNames[6], "Saturday");
}

} // namespace
} // namespace quorvel
