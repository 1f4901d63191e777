#include "HolidayLoadSupport.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/rules/HolidayDefinition.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace quorvel {
namespace {

using testing::isoDate;
using testing::load;
using testing::markedDates;
using testing::plainLoad;
using testing::recurringRow;
using testing::singleRow;
using testing::VectorRowSource;

using Dates = std::vector<std::string>;

TEST(HolidayLoad, EmptyTableMarksNothing) {
    HolidayCalendar calendar;
    load(calendar, {});
    EXPECT_TRUE(calendar.days().empty());
    EXPECT_FALSE(calendar.firstHoliday().isValid());
    EXPECT_FALSE(calendar.lastHoliday().isValid());
    EXPECT_FALSE(calendar.conflictsFound());
    EXPECT_FALSE(calendar.IsHoliday(EarliestDate));
    EXPECT_FALSE(calendar.IsHoliday(TDate(25, 12, 2024)));
    EXPECT_FALSE(calendar.IsHoliday(LatestDate));
}

// One definition each; the dates are every date it marks.
TEST(HolidayLoad, RulesMarkTheirDates) {
    struct Case {
        const char* name;
        HolidayRow row;
        Dates expected;
    };
    const Case cases[] = {
        {"single holiday", singleRow(2024, 12, 24, "Eve"), {"2024-12-24"}},
        {"29 February every year marks only leap years",
         recurringRow(2000, 2, 29, "Leap", 2000, 2010, "1"),
         {"2000-02-29", "2004-02-29", "2008-02-29"}},
        {"1 January moved off the weekend to Friday/Monday, crossing the year",
         recurringRow(2021, 1, 1, "New Year", 2021, 2023, "1", "1"),
         {"2021-01-01", "2021-12-31", "2023-01-02"}},
        {"4 July moved to Thursday/Friday: Saturday 2020 and Sunday 2021",
         recurringRow(2020, 7, 4, "Fourth", 2020, 2021, "1", "2"),
         {"2020-07-03", "2021-07-02"}},
        {"Friday 4 July 2025 moves to Thursday",
         recurringRow(2025, 7, 4, "Fourth", 2025, 2025, "1", "2"),
         {"2025-07-03"}},
        {"same date without a shift keeps weekends",
         recurringRow(2020, 7, 4, "Fourth", 2020, 2021, "1"),
         {"2020-07-04", "2021-07-04"}},
        {"week 5 (Monday 31 May 2021) means the last Monday of May",
         recurringRow(2021, 5, 31, "Memorial", 2021, 2023, "2"),
         {"2021-05-31", "2022-05-30", "2023-05-29"}},
        {"fourth Thursday of November (28 November 2019)",
         recurringRow(2019, 11, 28, "Thanks", 2012, 2019, "2"),
         {"2012-11-22", "2013-11-28", "2014-11-27", "2015-11-26", "2016-11-24", "2017-11-23",
          "2018-11-22", "2019-11-28"}},
        {"last Thursday of November (28 November 2019, last week)",
         recurringRow(2019, 11, 28, "Thanks", 2012, 2019, "2", "1"),
         {"2012-11-29", "2013-11-28", "2014-11-27", "2015-11-26", "2016-11-24", "2017-11-30",
          "2018-11-29", "2019-11-28"}},
        {"second Sunday of May (12 May 2024)",
         recurringRow(2024, 5, 12, "Mother", 2024, 2025, "2"),
         {"2024-05-12", "2025-05-11"}},
        {"Good Friday",
         recurringRow(2024, 3, 29, "Good Friday", 2024, 2026, "3"),
         {"2024-03-29", "2025-04-18", "2026-04-03"}},
        {"Easter",
         recurringRow(2285, 3, 22, "Easter", 2285, 2286, "4"),
         {"2285-03-22", "2286-04-11"}},
        {"Victoria Day",
         recurringRow(2021, 5, 24, "Victoria", 2021, 2023, "5"),
         {"2021-05-24", "2022-05-23", "2023-05-22"}},
        {"Julian Easter of 1752 lies before the first date; 1753 is marked",
         recurringRow(1752, 3, 29, "Easter", 1752, 1753, "4"),
         {"1753-04-22"}},
    };
    for (const Case& c : cases) {
        HolidayCalendar calendar;
        load(calendar, {c.row});
        EXPECT_EQ(markedDates(calendar), c.expected) << c.name;
        EXPECT_FALSE(calendar.conflictsFound()) << c.name;
    }
}

TEST(HolidayLoad, MarkedDaysCarryTheirDefinitionsBaseDate) {
    HolidayCalendar calendar;
    load(calendar, {recurringRow(2000, 7, 4, "Fourth", 1990, 2030, "1", "1"),
                    singleRow(2024, 12, 24, "Eve")});

    int year = 2021;
    int month = 7;
    int day = 5; // 4 July 2021 was a Sunday
    ASSERT_TRUE(calendar.RecurringBaseDate(year, month, day));
    EXPECT_EQ(isoDate(year, month, day), "2000-07-04");
    EXPECT_EQ(calendar.HolidayDescription(2021, 7, 5), "Fourth");

    year = 2024, month = 12, day = 24;
    EXPECT_FALSE(calendar.RecurringBaseDate(year, month, day));
    EXPECT_EQ(isoDate(year, month, day), "2024-12-24");
}

TEST(HolidayLoad, FirstDefinitionReadKeepsADateAndLaterOnesAreListed) {
    HolidayCalendar calendar;
    load(calendar, {recurringRow(2000, 12, 25, "Xmas", 2000, 2030, "1"),
                    singleRow(2024, 12, 25, "Christmas Day")});

    EXPECT_EQ(calendar.HolidayDescription(2024, 12, 25), "Xmas");
    EXPECT_EQ(calendar.days().size(), 31u);
    EXPECT_TRUE(calendar.conflictsFound());
    ASSERT_EQ(calendar.conflicts().size(), 1u);
    EXPECT_EQ(calendar.conflicts()[0],
              "2024-12-25 already defined as Xmas by base date 2000-12-25 - Christmas Day "
              "defined by base date 2024-12-25 ignored");
}

TEST(HolidayLoad, LosingRecurringDefinitionKeepsItsOtherYears) {
    HolidayCalendar calendar;
    load(calendar,
         {singleRow(2024, 7, 4, "Picnic"), recurringRow(2025, 7, 4, "Fourth", 2023, 2025, "1")});

    EXPECT_EQ(markedDates(calendar), (Dates{"2023-07-04", "2024-07-04", "2025-07-04"}));
    EXPECT_EQ(calendar.HolidayDescription(2024, 7, 4), "Picnic");
    EXPECT_EQ(calendar.HolidayDescription(2023, 7, 4), "Fourth");
    ASSERT_EQ(calendar.conflicts().size(), 1u);
    // The single holiday's base parts are 0 and show as its own date.
    EXPECT_EQ(calendar.conflicts()[0], "2024-7-4 already defined as Picnic by base date 2024-7-4 "
                                       "- Fourth defined by base date 2025-7-4 ignored");
}

TEST(HolidayLoad, DefinitionReadFirstWinsEvenWhenReachingTheDateFromTheNextYear) {
    // 1 January 1944 is a Saturday, observed on Friday 31 December 1943: the New Year row is read
    // first, so it keeps 31 December 1943 although the other row marks that date for an
    // earlier year (1943).
    ASSERT_EQ(TDate(1, 1, 1944).weekday(), Weekday::Saturday);
    HolidayCalendar calendar;
    load(calendar, {recurringRow(1943, 1, 1, "New Year", 1943, 1944, "1", "1"),
                    recurringRow(1943, 12, 31, "Eve", 1943, 1943, "1")});

    EXPECT_EQ(markedDates(calendar), (Dates{"1943-01-01", "1943-12-31"}));
    EXPECT_EQ(calendar.HolidayDescription(1943, 12, 31), "New Year");
    ASSERT_EQ(calendar.conflicts().size(), 1u);
    EXPECT_EQ(calendar.conflicts()[0], "1943-12-31 already defined as New Year by base date "
                                       "1943-1-1 - Eve defined by base date 1943-12-31 ignored");
}

TEST(HolidayLoad, MatchesRowByRowInsertionOnRandomTables) {
    std::mt19937 random(20240329);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    const char* const types[] = {"", "1", "2", "3", "4", "5", "x"};
    const char* const parms[] = {"", "1", "2"};
    std::size_t conflictsSeen = 0; // the tables must exercise conflicts to mean anything
    for (int round = 0; round < 20; ++round) {
        std::map<std::tuple<int, int, int>, HolidayRow> table; // unique key, ascending
        for (int i = 0; i < 40; ++i) {
            const int from = pick(1700, 4000);
            HolidayRow row =
                recurringRow(pick(1750, 4001), pick(1, 12), pick(1, 31), std::to_string(i), from,
                             from + pick(-5, 200), types[pick(0, 6)], parms[pick(0, 2)]);
            if (pick(0, 4) == 0)
                row.fromYear = row.thruYear = 0;
            table.emplace(std::make_tuple(row.year, row.month, row.day), row);
        }
        std::vector<HolidayRow> rows;
        for (const auto& [key, row] : table)
            rows.push_back(row);
        const auto [held, dropped] = plainLoad(rows);
        conflictsSeen += dropped.size();

        HolidayCalendar calendar;
        load(calendar, rows);
        ASSERT_EQ(calendar.days().size(), held.size()) << round;
        auto expected = held.begin();
        for (const Day& day : calendar.days()) {
            const Day& want = (expected++)->second;
            ASSERT_EQ(isoDate(day.date()), isoDate(want.date())) << round;
            ASSERT_EQ(day.descriptionText(), want.descriptionText()) << round;
            ASSERT_EQ(std::tie(day.baseYear, day.baseMonth, day.baseDay),
                      std::tie(want.baseYear, want.baseMonth, want.baseDay))
                << round;
        }
        EXPECT_EQ(
            std::vector<std::string>(calendar.conflicts().begin(), calendar.conflicts().end()),
            dropped)
            << round;
        EXPECT_EQ(calendar.conflictsFound(), !dropped.empty()) << round;
    }
    EXPECT_GT(conflictsSeen, 0u);
}

TEST(HolidayLoad, ConflictsAreListedInCharacterOrderNotReadOrder) {
    // Read order drops 4 July 2024 first, then 25 December 2024; "2024-12-25" sorts first.
    HolidayCalendar calendar;
    load(calendar, {recurringRow(2000, 7, 4, "A", 2024, 2024, "1"),
                    recurringRow(2000, 12, 25, "B", 2024, 2024, "1"),
                    recurringRow(2001, 7, 4, "C", 2024, 2024, "1"),
                    recurringRow(2001, 12, 25, "D", 2024, 2024, "1")});

    ASSERT_EQ(calendar.conflicts().size(), 2u);
    EXPECT_EQ(calendar.conflicts()[0].substr(0, 11), "2024-12-25 ");
    EXPECT_EQ(calendar.conflicts()[1].substr(0, 9), "2024-7-4 ");
}

TEST(HolidayLoad, ReloadStartsAfresh) {
    HolidayCalendar calendar;
    load(calendar,
         {singleRow(2024, 12, 25, "A"), recurringRow(2024, 12, 25, "B", 2024, 2024, "9")});
    ASSERT_TRUE(calendar.conflictsFound());

    load(calendar, {singleRow(2025, 1, 1, "New")});
    EXPECT_EQ(markedDates(calendar), (Dates{"2025-01-01"}));
    EXPECT_FALSE(calendar.conflictsFound());
    EXPECT_TRUE(calendar.conflicts().empty());
    EXPECT_EQ(calendar.firstHoliday(), TDate(1, 1, 2025));
}

TEST(HolidayLoad, FailedReadIsReportedAndKeepsTheDatesExpandedBeforeIt) {
    VectorRowSource source({singleRow(2024, 12, 24, "Eve"), singleRow(2024, 12, 31, "Hogmanay")});
    source.failAfter(1, storeFault(StoreError::Fault::LockedByOther, {}));
    HolidayCalendar calendar;
    const StoreStatus error = calendar.LoadHolidays(source);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, StoreError::Fault::LockedByOther);
    EXPECT_EQ(markedDates(calendar), (Dates{"2024-12-24"}));
    EXPECT_EQ(calendar.lastHoliday(), TDate(24, 12, 2024));
}

TEST(HolidayLoad, FailedFirstReadLeavesNothingMarked) {
    VectorRowSource source({singleRow(2024, 12, 24, "Eve")});
    source.failAfter(0, storeFault(StoreError::Fault::NotFound, {}));
    HolidayCalendar calendar;
    load(calendar, {singleRow(2020, 1, 1, "Old")});
    const StoreStatus error = calendar.LoadHolidays(source);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, StoreError::Fault::NotFound);
    EXPECT_TRUE(calendar.days().empty());
    EXPECT_FALSE(calendar.IsHoliday(2020, 1, 1));
}

TEST(HolidayLoad, PumpsMessagesOncePerHundredYearsIncludingSkippedOnes) {
    HolidayCalendar calendar;
    int pumped = 0;
    calendar.setMessagePump([&] { ++pumped; });
    // 150 years of 29 February (most skipped) and 100 of 1 March: steps 0, 100 and 200 pump.
    load(calendar, {recurringRow(1900, 2, 29, "Leap", 1900, 2049, "1"),
                    recurringRow(2000, 3, 1, "March", 2000, 2099, "1")});
    EXPECT_EQ(pumped, 3);
}

// Reading a long table takes a while too: the busy text must not stall until the first year.
TEST(HolidayLoad, PumpsMessagesWhileReadingRows) {
    std::vector<HolidayRow> rows;
    for (int i = 0; i < 1000; ++i)
        rows.push_back(recurringRow(2000 + i, 6, 1, "June", 2024, 2024, "1"));
    VectorRowSource source(rows);
    std::vector<std::size_t> readsAtPump;
    HolidayCalendar calendar;
    calendar.setMessagePump([&] { readsAtPump.push_back(source.served()); });
    EXPECT_FALSE(calendar.LoadHolidays(source));
    readsAtPump.resize(std::min<std::size_t>(readsAtPump.size(), 10));
    EXPECT_EQ(readsAtPump,
              (std::vector<std::size_t>{1, 101, 201, 301, 401, 501, 601, 701, 801, 901}));
}

// Rows served as asked: single holidays on consecutive days from the first date on.
class ManySingles : public HolidayRows {
public:
    explicit ManySingles(std::size_t count) : m_count(count) {}
    static TDate dateOf(std::size_t i) { return EarliestDate + static_cast<std::int32_t>(i); }
    StoreStatus forEachRow(const Visitor& visit) override {
        for (std::size_t i = 0; i < m_count; ++i) {
            const TDate date = dateOf(i);
            if (!visit(singleRow(date.year(), date.month(), date.day(), "Day")))
                break;
        }
        return std::nullopt;
    }

private:
    std::size_t m_count;
};

TEST(HolidayLoad, ATableBeyondTheLimitIsLoadedThatFarAndSaysWhatWasLeftOut) {
    constexpr std::size_t limit = HolidayLoader::MaxDefinitions;
    ManySingles source(limit + 2);
    HolidayCalendar calendar;
    const StoreStatus error = calendar.LoadHolidays(source);

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, StoreError::Fault::TooManyDefinitions);
    EXPECT_EQ(calendar.days().size(), limit);
    EXPECT_TRUE(calendar.IsHoliday(ManySingles::dateOf(limit - 1)));
    EXPECT_FALSE(calendar.IsHoliday(ManySingles::dateOf(limit)));
    const TDate firstLeftOut = ManySingles::dateOf(limit);
    EXPECT_EQ(error->context,
              (std::vector<std::string>{"Only the first 500000 definitions were loaded",
                                        "Left out: every definition from base date " +
                                            std::to_string(firstLeftOut.year()) + "-" +
                                            std::to_string(firstLeftOut.month()) + "-" +
                                            std::to_string(firstLeftOut.day()) + " on"}));
}

// Rows another program wrote: whatever they hold, a load marks only real dates in range, in
// bounded time.
TEST(HolidayLoad, HostileRowsMarkOnlyRealDatesInRange) {
    struct Case {
        const char* name;
        HolidayRow row;
        const char* first; // "none" when nothing is marked
        const char* last;
        std::size_t count;
    };
    const std::string forty(40, 'x');
    // clang-format off
    const Case cases[] = {
        {"month 13", singleRow(2024, 13, 1, "m"), "none", "none", 0},
        {"day 0", singleRow(2024, 1, 0, "d"), "none", "none", 0},
        {"day 99", recurringRow(2024, 1, 99, "d", 2000, 2030, "1"), "none", "none", 0},
        {"day 99, same week rule", recurringRow(2024, 1, 99, "d", 2000, 2030, "2"), "none", "none", 0},
        {"negative year", singleRow(-2024, 1, 1, "y"), "none", "none", 0},
        {"two-digit year is not 19xx", singleRow(50, 6, 1, "y"), "none", "none", 0},
        {"year beyond the date type", singleRow(2000000000, 6, 1, "y"), "none", "none", 0},
        {"base year out of range, same week rule", recurringRow(2000000000, 6, 1, "y", 2000, 2001, "2"), "none", "none", 0},
        {"thru year below from year", recurringRow(2000, 6, 1, "y", 2030, 2000, "1"), "none", "none", 0},
        {"from year 0 means the base year alone", recurringRow(2000, 6, 1, "y", 0, 3000, "1"), "2000-06-01", "2000-06-01", 1},
        {"negative from year", recurringRow(2000, 1, 1, "y", -2000000000, 1754, "1"), "1753-01-01", "1754-01-01", 2},
        {"thru year 2,000,000,000", recurringRow(2000, 12, 31, "y", 3998, 2000000000, "1"), "3998-12-31", "3999-12-31", 2},
        {"all int years", recurringRow(2000, 1, 15, "y", INT_MIN, INT_MAX, "1"), "1753-01-15", "3999-01-15", 2247},
        {"1 January 4000 (Saturday) is observed on 31 December 3999", recurringRow(2000, 1, 1, "y", 3999, 4005, "1", "1"), "3999-01-01", "3999-12-31", 2},
        {"2 January 4000 (Sunday) is observed on 31 December 3999", recurringRow(2000, 1, 2, "y", 3999, 4005, "1", "2"), "3999-01-01", "3999-12-31", 2},
        {"Good Friday from negative years", recurringRow(2024, 3, 29, "g", -100, 1753, "3"), "1753-04-20", "1753-04-20", 1},
        {"Victoria Day before 1953", recurringRow(1700, 5, 1, "v", 1700, 1760, "5"), "1753-05-21", "1760-05-19", 8},
        {"rule 'x' reads as 0", recurringRow(2000, 6, 1, "y", 2000, 2002, "x"), "2000-06-01", "2002-06-01", 3},
        {"rule '9' leaves the date alone", recurringRow(2000, 6, 1, "y", 2000, 2002, "9"), "2000-06-01", "2002-06-01", 3},
        {"shift '7' is no shift", recurringRow(2020, 7, 4, "y", 2020, 2020, "1", "7"), "2020-07-04", "2020-07-04", 1},
        {"description of 40 characters", singleRow(2024, 6, 1, forty), "2024-06-01", "2024-06-01", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        HolidayCalendar calendar;
        load(calendar, {c.row});
        EXPECT_EQ(isoDate(calendar.firstHoliday()), c.first) << c.name;
        EXPECT_EQ(isoDate(calendar.lastHoliday()), c.last) << c.name;
        EXPECT_EQ(calendar.days().size(), c.count) << c.name;
        for (const Day& d : calendar.days())
            ASSERT_TRUE(isInRange(d.date())) << c.name;
    }
}

TEST(HolidayLoad, RuleCodesThatAreNoRuleKeepOrDropTheBaseDate) {
    HolidayCalendar calendar;
    load(calendar, {recurringRow(2000, 6, 1, "zero", 2000, 2002, "x"),
                    recurringRow(2000, 6, 2, "nine", 2000, 2002, "9")});
    int year = 2001;
    int month = 6;
    int day = 1;
    EXPECT_FALSE(calendar.RecurringBaseDate(year, month, day)); // code 0: base fields 0
    day = 2;
    ASSERT_TRUE(calendar.RecurringBaseDate(year, month, day));
    EXPECT_EQ(isoDate(year, month, day), "2000-06-02");
}

TEST(HolidayLoad, LongDescriptionsAreCutTo40Characters) {
    HolidayCalendar calendar;
    const std::string forty(40, 'a');
    // "é" is two bytes: a cut through it would leave half a character.
    load(calendar, {singleRow(2024, 6, 1, forty + "tail"),
                    singleRow(2024, 6, 2, std::string(39, 'b') + "\xC3\xA9" + "tail")});
    EXPECT_EQ(calendar.HolidayDescription(2024, 6, 1), forty);
    EXPECT_EQ(calendar.HolidayDescription(2024, 6, 2), std::string(39, 'b'));
}

} // namespace
} // namespace quorvel
