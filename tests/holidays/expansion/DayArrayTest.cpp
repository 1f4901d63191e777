#include "holidays/expansion/DayArray.h"

#include "HolidayLoadSupport.h"
#include "holidays/expansion/HolidayCalendar.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using testing::dateOf;
using testing::isoDate;
using testing::load;
using testing::recurringRow;
using testing::singleRow;

Day dayOf(const std::string& iso, const std::string& description) {
    const TDate d = dateOf(iso);
    Day day;
    day.year = d.year();
    day.month = d.month();
    day.day = d.day();
    day.setDescription(description);
    return day;
}

std::vector<std::string> described(const DayArray& days) {
    std::vector<std::string> out;
    for (const Day& d : days)
        out.push_back(isoDate(d.date()) + " " + std::string(d.descriptionText()));
    return out;
}

constexpr std::uint8_t AllWeekdays = 0x7F;

TEST(DayArray, InsertKeepsAscendingOrderAndEachDateOnce) {
    DayArray days;
    EXPECT_TRUE(days.insert(dayOf("2024-12-25", "Xmas")));
    EXPECT_TRUE(days.insert(dayOf("2024-01-01", "New Year")));
    EXPECT_TRUE(days.insert(dayOf("2024-07-04", "Fourth")));
    EXPECT_FALSE(days.insert(dayOf("2024-07-04", "Again")));

    Day twoDigit = dayOf("2024-07-05", "Two digits");
    twoDigit.year = 24;
    Day month13 = dayOf("2024-07-05", "Month 13");
    month13.month = 13;
    for (const Day& outside :
         {dayOf("1752-09-13", "Before"), dayOf("4000-01-01", "After"), twoDigit, month13})
        EXPECT_FALSE(days.insert(outside)) << outside.descriptionText();

    EXPECT_EQ(described(days), (std::vector<std::string>{"2024-01-01 New Year", "2024-07-04 Fourth",
                                                         "2024-12-25 Xmas"}));
    const HolidaySet& set = days;
    EXPECT_EQ(set.countMarked(EarliestDate, LatestDate, AllWeekdays), 3);
    EXPECT_EQ(set.nextMarked(dateOf("2024-01-02")), dateOf("2024-07-04"));
}

TEST(DayArray, AssignSortsAndKeepsTheFirstOfEqualDates) {
    DayArray days;
    days.assign({dayOf("2024-12-25", "Xmas"), dayOf("2024-01-01", "New Year"),
                 dayOf("2024-12-25", "Christmas Day"), dayOf("1700-01-01", "Too early")});
    EXPECT_EQ(described(days),
              (std::vector<std::string>{"2024-01-01 New Year", "2024-12-25 Xmas"}));
    EXPECT_EQ(days.countMarked(EarliestDate, LatestDate, AllWeekdays), 2);
}

// Many dates at once merge into what is marked: each keeps its own description, a date marked
// already keeps the one it had, and the set's lookups and counts see every new date.
TEST(DayArray, InsertAllMergesKeepingWhatIsMarked) {
    DayArray days;
    days.assign({dayOf("2024-03-01", "Stored A"), dayOf("2024-09-01", "Stored B")});
    const std::size_t added =
        days.insertAll({dayOf("2024-12-31", "Late"), dayOf("2024-01-01", "Early"),
                        dayOf("2024-09-01", "Again"), dayOf("2024-05-05", "Middle"),
                        dayOf("2024-05-05", "Middle twice"), dayOf("4000-01-01", "Outside")});
    EXPECT_EQ(added, 3u);
    EXPECT_EQ(described(days), (std::vector<std::string>{"2024-01-01 Early", "2024-03-01 Stored A",
                                                         "2024-05-05 Middle", "2024-09-01 Stored B",
                                                         "2024-12-31 Late"}));
    EXPECT_TRUE(days.isMarked(dateOf("2024-05-05")));
    EXPECT_EQ(days.countMarked(dateOf("2024-01-01"), dateOf("2024-06-30"), AllWeekdays), 3);
    EXPECT_EQ(days.nextMarked(dateOf("2024-09-02")), dateOf("2024-12-31"));
    EXPECT_EQ(days.insertAll({}), 0u);
}

TEST(DayArray, RemoveTakesTheDateOutOfTheHolidaySet) {
    DayArray days;
    days.assign({dayOf("2024-01-01", "A"), dayOf("2024-07-04", "B"), dayOf("2024-12-25", "C")});
    EXPECT_TRUE(days.remove(dateOf("2024-07-04")));
    EXPECT_FALSE(days.remove(dateOf("2024-07-04")));
    EXPECT_FALSE(days.isMarked(dateOf("2024-07-04")));
    EXPECT_EQ(described(days), (std::vector<std::string>{"2024-01-01 A", "2024-12-25 C"}));
    // Thursday 4 July is gone from the weekday counts too.
    EXPECT_EQ(days.countMarked(EarliestDate, LatestDate, 1u << 3), 0);
}

TEST(HolidayCalendar, IsHolidayAnswersAlikeForBothFormsAndTheEngines) {
    HolidayCalendar calendar;
    load(calendar, {recurringRow(2000, 7, 4, "Fourth", 2023, 2025, "1", "1"),
                    singleRow(2023, 3, 1, "First"), singleRow(2025, 11, 30, "Last")});
    ASSERT_EQ(isoDate(calendar.firstHoliday()), "2023-03-01");
    ASSERT_EQ(isoDate(calendar.lastHoliday()), "2025-11-30");

    int marked = 0;
    for (TDate d = dateOf("2022-12-01"); d <= dateOf("2026-01-31"); d = d + 1) {
        const bool byTriple = calendar.IsHoliday(d.year(), d.month(), d.day());
        ASSERT_EQ(byTriple, calendar.IsHoliday(d)) << isoDate(d);
        // The engines' membership bits and their sorted days agree.
        ASSERT_EQ(byTriple, calendar.holidaySet().isMarked(d)) << isoDate(d);
        ASSERT_EQ(byTriple, calendar.holidaySet().nextMarked(d) == d) << isoDate(d);
        marked += byTriple ? 1 : 0;
    }
    EXPECT_EQ(marked, 5);
    EXPECT_TRUE(calendar.IsHoliday(2023, 3, 1));
    EXPECT_TRUE(calendar.IsHoliday(2025, 11, 30));
    EXPECT_TRUE(calendar.IsHoliday(2023, 7, 4));
    EXPECT_FALSE(calendar.IsHoliday(2023, 2, 28));
    EXPECT_FALSE(calendar.IsHoliday(2024, 2, 30)); // no such date
    EXPECT_FALSE(calendar.IsHoliday(2024, 13, 1));
    EXPECT_FALSE(calendar.IsHoliday(TDate()));
}

TEST(HolidayCalendar, SingleChangesKeepTheRangeAndLookupsCurrent) {
    HolidayCalendar calendar;
    EXPECT_TRUE(calendar.AddMarkedDay(2024, 12, 25, "Christmas Day"));
    EXPECT_EQ(calendar.firstHoliday(), calendar.lastHoliday());
    EXPECT_TRUE(calendar.AddMarkedDay(2024, 1, 1, std::string(50, 'n')));
    EXPECT_FALSE(calendar.AddMarkedDay(2024, 12, 25, "Twice"));
    EXPECT_FALSE(calendar.AddMarkedDay(1752, 9, 13, "Before the first date"));
    EXPECT_EQ(isoDate(calendar.firstHoliday()), "2024-01-01");
    EXPECT_EQ(isoDate(calendar.lastHoliday()), "2024-12-25");
    EXPECT_EQ(calendar.HolidayDescription(2024, 12, 25), "Christmas Day");
    EXPECT_EQ(calendar.HolidayDescription(2024, 1, 1), std::string(40, 'n'));
    EXPECT_EQ(calendar.HolidayDescription(2024, 1, 2), std::nullopt);

    int year = 2024;
    int month = 12;
    int day = 25;
    EXPECT_FALSE(calendar.RecurringBaseDate(year, month, day)); // a single holiday
    year = 2024, month = 6, day = 1;
    EXPECT_FALSE(calendar.RecurringBaseDate(year, month, day)); // not marked
    EXPECT_EQ(isoDate(year, month, day), "2024-06-01");

    EXPECT_TRUE(calendar.RemoveMarkedDay(2024, 12, 25));
    EXPECT_FALSE(calendar.RemoveMarkedDay(2024, 12, 25));
    EXPECT_EQ(isoDate(calendar.lastHoliday()), "2024-01-01");
    EXPECT_FALSE(calendar.IsHoliday(2024, 12, 25));
    EXPECT_TRUE(calendar.RemoveMarkedDay(2024, 1, 1));
    EXPECT_FALSE(calendar.firstHoliday().isValid());
    EXPECT_FALSE(calendar.IsHoliday(2024, 1, 1));
}

TEST(DayArray, AssignSortedRefusesDatesOutOfOrder) {
    DayArray days;
    days.assign({dayOf("2024-01-01", "A")});
    days.assignSorted({dateOf("2024-12-25"), dateOf("2024-07-04")}, {{}, {}}, {Description{}});
    EXPECT_TRUE(days.empty());
    EXPECT_FALSE(days.isMarked(dateOf("2024-01-01")));
    EXPECT_FALSE(days.isMarked(dateOf("2024-12-25")));
}

TEST(DayArray, LowerBoundStartsAMonthsTraversal) {
    DayArray days;
    days.assign({dayOf("2024-06-30", "A"), dayOf("2024-07-04", "B"), dayOf("2024-07-31", "C"),
                 dayOf("2024-08-01", "D")});
    std::vector<std::string> july;
    for (auto it = days.lowerBound(dateOf("2024-07-01"));
         it != days.end() && (*it).date() <= dateOf("2024-07-31"); ++it)
        july.push_back(std::string((*it).descriptionText()));
    EXPECT_EQ(july, (std::vector<std::string>{"B", "C"}));
}

} // namespace
} // namespace quorvel
