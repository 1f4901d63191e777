// The rules counted from Easter or from a day of the year, and the substitute day a weekend
// holiday moves to, as a load marks them.
#include "HolidayLoadSupport.h"
#include "holidays/expansion/HolidayCalendar.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::isoDate;
using testing::load;
using testing::markedDates;
using testing::recurringRow;
using testing::singleRow;
using Dates = std::vector<std::string>;

TEST(MovingRulesLoad, DaysFromEasterAndWeekdaysFromADayMarkTheirDates) {
    struct Case {
        const char* name;
        HolidayRow row;
        Dates marked;
    };
    // Easter Sunday is 31 March 2024 and 20 April 2025.
    // clang-format off
    const Case cases[] = {
        {"Easter Monday", recurringRow(2024, 4, 1, "m", 2024, 2025, "6"), {"2024-04-01", "2025-04-21"}},
        {"Ascension Day", recurringRow(2024, 5, 9, "a", 2024, 2025, "6"), {"2024-05-09", "2025-05-29"}},
        {"Whit Monday", recurringRow(2024, 5, 20, "w", 2024, 2025, "6"), {"2024-05-20", "2025-06-09"}},
        {"Corpus Christi", recurringRow(2024, 5, 30, "c", 2024, 2025, "6"), {"2024-05-30", "2025-06-19"}},
        {"Shrove Tuesday", recurringRow(2024, 2, 13, "s", 2024, 2025, "6"), {"2024-02-13", "2025-03-04"}},
        {"Midsummer Eve: Friday on or after 19 June", recurringRow(2024, 6, 19, "e", 2024, 2026, "7", "5"),
         {"2024-06-21", "2025-06-20", "2026-06-19"}},
        {"Monday on or before 31 May", recurringRow(2024, 5, 31, "b", 2024, 2025, "8", "1"), {"2024-05-27", "2025-05-26"}},
        {"a day some years lack", recurringRow(2024, 2, 29, "l", 2024, 2028, "7", "1"), {"2024-03-04", "2028-03-06"}},
        {"a weekday rule without its weekday", recurringRow(2024, 6, 19, "n", 2024, 2025, "7"), {}},
        {"into the next year", recurringRow(2024, 12, 30, "y", 2024, 2024, "7", "5"), {"2025-01-03"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        HolidayCalendar calendar;
        load(calendar, {c.row});
        EXPECT_EQ(markedDates(calendar), c.marked) << c.name;
    }
}

// The bank holidays of England and Wales: Christmas Day and Boxing Day, each on the next
// weekday no other holiday holds when it falls on a weekend (gov.uk/bank-holidays).
TEST(MovingRulesLoad, AWeekendHolidayMovesToTheNextWeekdayNotAlreadyAHoliday) {
    HolidayCalendar calendar;
    load(calendar, {recurringRow(2020, 1, 1, "New Year's Day", 2020, 2023, "1", "4"),
                    recurringRow(2020, 12, 25, "Christmas Day", 2020, 2022, "1", "4"),
                    recurringRow(2020, 12, 26, "Boxing Day", 2020, 2022, "1", "4")});
    EXPECT_EQ(markedDates(calendar),
              (Dates{"2020-01-01", "2020-12-25", "2020-12-28", // Boxing Day on a Saturday
                     "2021-01-01", "2021-12-27", "2021-12-28", // both on the weekend
                     "2022-01-03", "2022-12-26", "2022-12-27", // Sunday Christmas after Boxing Day
                     "2023-01-02"}));
    EXPECT_EQ(calendar.HolidayDescription(2022, 12, 27), "Christmas Day");
    EXPECT_FALSE(calendar.conflictsFound());

    int year = 2021;
    int month = 12;
    int day = 28;
    ASSERT_TRUE(calendar.RecurringBaseDate(year, month, day));
    EXPECT_EQ(isoDate(year, month, day), "2020-12-26");
}

TEST(MovingRulesLoad, ASubstituteSkipsEveryHolidayAndTwoOnOneDayConflictWhereTheyLand) {
    HolidayCalendar calendar;
    // 25 December 2021 is a Saturday; the Monday and Tuesday after are marked already.
    load(calendar, {recurringRow(2000, 12, 25, "Xmas", 2021, 2021, "1", "4"),
                    recurringRow(2021, 12, 25, "Christmas", 2021, 2021, "1", "4"),
                    singleRow(2021, 12, 27, "Monday off"), singleRow(2021, 12, 28, "Tuesday off")});
    EXPECT_EQ(markedDates(calendar), (Dates{"2021-12-27", "2021-12-28", "2021-12-29"}));
    EXPECT_EQ(calendar.HolidayDescription(2021, 12, 29), "Xmas");
    ASSERT_EQ(calendar.conflicts().size(), 1u);
    EXPECT_EQ(calendar.conflicts()[0], "2021-12-29 already defined as Xmas by base date "
                                       "2000-12-25 - Christmas defined by base date 2021-12-25 "
                                       "ignored");
}

TEST(MovingRulesLoad, EverySubstitutingRuleMovesOffTheWeekendAndAWeekdayStays) {
    struct Case {
        const char* name;
        HolidayRow row;
        Dates marked;
    };
    // clang-format off
    const Case cases[] = {
        {"Easter itself", recurringRow(2024, 3, 31, "e", 2024, 2024, "4", "4"), {"2024-04-01"}},
        {"Good Friday stays", recurringRow(2024, 3, 29, "g", 2024, 2024, "3", "4"), {"2024-03-29"}},
        {"Whit Sunday", recurringRow(2024, 5, 19, "w", 2024, 2024, "6", "4"), {"2024-05-20"}},
        {"first Saturday of June", recurringRow(2024, 6, 1, "s", 2024, 2024, "2", "4"), {"2024-06-03"}},
        {"last Sunday of June", recurringRow(2024, 6, 30, "l", 2025, 2025, "2", "5"), {"2025-06-30"}},
        {"Saturday on or after 20 June", recurringRow(2024, 6, 20, "m", 2024, 2024, "7", "8"), {"2024-06-24"}},
        {"Sunday on or before 1 July", recurringRow(2024, 7, 1, "b", 2024, 2024, "8", "9"), {"2024-07-01"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        HolidayCalendar calendar;
        load(calendar, {c.row});
        EXPECT_EQ(markedDates(calendar), c.marked) << c.name;
    }
}

} // namespace
} // namespace quorvel
