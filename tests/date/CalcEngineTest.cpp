#include "date/CalcEngine.h"

#include "Criteria.h"
#include "ReferenceWalk.h"
#include "date/MarkedDaySet.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::criteria;
using testing::marked;
using testing::ymd;
using Outcome = CalcResult::Outcome;

constexpr PlusMinus Plus = PlusMinus::Plus;
constexpr CalcUnit Days = CalcUnit::Days;
constexpr CalcUnit Weeks = CalcUnit::Weeks;
constexpr CalcUnit Months = CalcUnit::Months;
constexpr CalcUnit Years = CalcUnit::Years;
constexpr PlusMinus Minus = PlusMinus::Minus;

struct DayRow {
    const char* name;
    TDate start;
    int amount;
    PlusMinus direction;
    CountCriteria criteria;
    MarkedDaySet holidays;
    Outcome outcome;
    TDate expected; // when Ok
};

TEST(DayEngine, Calculations) {
    const TDate jan17 = ymd(2000, 1, 17);
    // clang-format off
    const DayRow rows[] = {
        {"all days +10", ymd(2000, 1, 1), 10, Plus, criteria("1111111", 1, 0, 1), {}, Outcome::Ok, ymd(2000, 1, 11)},
        {"all days +10 both ends", ymd(2000, 1, 1), 10, Plus, criteria("1111111", 1, 1, 1), {}, Outcome::Ok, ymd(2000, 1, 10)},
        {"all days +10 no end", ymd(2000, 1, 1), 10, Plus, criteria("1111111", 1, 0, 0), {}, Outcome::Ok, ymd(2000, 1, 12)},
        {"whole range both ends", EarliestDate, 820808, Plus, criteria("1111111", 1, 1, 1), {}, Outcome::Ok, LatestDate},
        {"whole range one end", EarliestDate, 820808, Plus, criteria("1111111", 1, 0, 1), {}, Outcome::AfterLatest, {}},
        {"whole range back", LatestDate, 820808, Minus, criteria("1111111", 1, 0, 1), {}, Outcome::BeforeEarliest, {}},
        {"Fri +1 weekdays", ymd(2000, 1, 7), 1, Plus, criteria("1111100", 1, 0, 1), {}, Outcome::Ok, ymd(2000, 1, 10)},
        {"Fri +1 weekdays no end", ymd(2000, 1, 7), 1, Plus, criteria("1111100", 1, 0, 0), {}, Outcome::Ok, ymd(2000, 1, 11)},
        {"Fri +1 weekdays both ends", ymd(2000, 1, 7), 1, Plus, criteria("1111100", 1, 1, 1), {}, Outcome::Ok, ymd(2000, 1, 7)},
        {"Fri +5 weekdays", ymd(2000, 1, 7), 5, Plus, criteria("1111100", 1, 0, 1), {}, Outcome::Ok, ymd(2000, 1, 14)},
        {"Mon -1 weekdays", ymd(2000, 1, 10), 1, Minus, criteria("1111100", 1, 0, 1), {}, Outcome::Ok, ymd(2000, 1, 7)},
        {"Mon -1 weekdays both ends", ymd(2000, 1, 10), 1, Minus, criteria("1111100", 1, 1, 1), {}, Outcome::Ok, ymd(2000, 1, 10)},
        {"Mon -1 weekdays no end", ymd(2000, 1, 10), 1, Minus, criteria("1111100", 1, 0, 0), {}, Outcome::Ok, ymd(2000, 1, 6)},
        {"Fri +1 over a holiday", ymd(2000, 1, 14), 1, Plus, criteria("1111100", 0, 0, 1), marked({jan17}), Outcome::Ok, ymd(2000, 1, 18)},
        {"holiday counts with hol 1", ymd(2000, 1, 14), 1, Plus, criteria("1111100", 1, 0, 1), marked({jan17}), Outcome::Ok, jan17},
        {"Thu +2 ends Saturday", ymd(2000, 1, 6), 2, Plus, criteria("1111111", 1, 0, 1), {}, Outcome::Ok, ymd(2000, 1, 8)},
        {"Thu +2 skip Sat/Sun", ymd(2000, 1, 6), 2, Plus, criteria("1111111", 1, 0, 1, 1), {}, Outcome::Ok, ymd(2000, 1, 10)},
        {"Thu +2 skip Sun keeps Sat", ymd(2000, 1, 6), 2, Plus, criteria("1111111", 1, 0, 1, 2), {}, Outcome::Ok, ymd(2000, 1, 8)},
        {"Thu +3 skip Sun", ymd(2000, 1, 6), 3, Plus, criteria("1111111", 1, 0, 1, 2), {}, Outcome::Ok, ymd(2000, 1, 10)},
        {"Mon -2 never skips", ymd(2000, 1, 10), 2, Minus, criteria("1111111", 1, 0, 1, 1), {}, Outcome::Ok, ymd(2000, 1, 8)},
        {"skip over holiday with hol 1", ymd(2000, 1, 14), 1, Plus, criteria("1111111", 1, 0, 1, 1), marked({jan17}), Outcome::Ok, ymd(2000, 1, 18)},
        {"skip weekend then holiday run", ymd(2000, 1, 13), 2, Plus, criteria("1111111", 1, 0, 1, 1), marked({jan17, ymd(2000, 1, 18), ymd(2000, 1, 19)}), Outcome::Ok, ymd(2000, 1, 20)},
        {"skip past the latest date", ymd(3999, 12, 30), 1, Plus, criteria("1111111", 1, 0, 1, 1), marked({LatestDate}), Outcome::AfterLatest, {}},
        // One weekday back from 1752 over 820808 Sundays would pass day number 0.
        {"Sundays back past day 0", ymd(1752, 9, 20), 820808, Minus, criteria("0000001", 1, 0, 1), {}, Outcome::BeforeEarliest, {}},
        {"two Sundays back from 1752", ymd(1752, 9, 20), 2, Minus, criteria("0000001", 1, 0, 1), {}, Outcome::BeforeEarliest, {}},
        {"last Sunday back", ymd(1752, 9, 24), 1, Minus, criteria("0000001", 1, 0, 1), {}, Outcome::Ok, ymd(1752, 9, 17)},
        {"Sundays forward past 3999", ymd(3999, 12, 20), 2, Plus, criteria("0000001", 1, 0, 1), {}, Outcome::AfterLatest, {}},
        {"end adjustment past 3999", ymd(3999, 12, 26), 1, Plus, criteria("0000001", 1, 1, 0), {}, Outcome::AfterLatest, {}},
        {"end adjustment before 1752", ymd(1752, 9, 17), 1, Minus, criteria("0000001", 1, 0, 1), {}, Outcome::BeforeEarliest, {}},
    };
    // clang-format on
    for (const DayRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CalcResult result =
            dayEngine(row.start, row.amount, row.direction, row.criteria, row.holidays);
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_FALSE(result.calc2Pending);
        if (row.outcome == Outcome::Ok) {
            EXPECT_EQ(result.date, row.expected);
            EXPECT_EQ(result.messageId, 0);
        } else {
            EXPECT_EQ(result.messageId, row.outcome == Outcome::BeforeEarliest ? 423 : 424);
            EXPECT_EQ(result.messageFlags(), 16u);
            EXPECT_EQ(result.programControlText(), nullptr);
        }
        const auto walked = reference::walkDays(
            row.start, row.amount, static_cast<int>(row.direction), row.criteria, row.holidays);
        EXPECT_EQ(walked.outcome, row.outcome);
        if (row.outcome == Outcome::Ok) {
            EXPECT_EQ(walked.day, row.expected.julian());
        }
    }
}

struct PeriodRow {
    const char* name;
    TDate start;
    int amount;
    PlusMinus direction;
    CalcUnit unit;
    Outcome outcome;
    TDate expected;
    bool calc2;
};

TEST(PeriodEngine, Calculations) {
    // clang-format off
    const PeriodRow rows[] = {
        {"+2 weeks", ymd(2000, 1, 1), 2, Plus, Weeks, Outcome::Ok, ymd(2000, 1, 15), false},
        {"all weeks of the range", EarliestDate, 117258, Plus, Weeks, Outcome::Ok, ymd(3999, 12, 30), false},
        {"a week before 1752", EarliestDate, 1, Minus, Weeks, Outcome::BeforeEarliest, {}, false},
        {"31 Jan +1 month", ymd(2001, 1, 31), 1, Plus, Months, Outcome::Ok, ymd(2001, 2, 28), true},
        {"31 Mar -1 month leap", ymd(2000, 3, 31), 1, Minus, Months, Outcome::Ok, ymd(2000, 2, 29), true},
        {"31 May +1 month", ymd(2000, 5, 31), 1, Plus, Months, Outcome::Ok, ymd(2000, 6, 30), true},
        {"15 Nov +3 months wraps", ymd(2000, 11, 15), 3, Plus, Months, Outcome::Ok, ymd(2001, 2, 15), false},
        {"15 Feb -14 months wraps", ymd(2001, 2, 15), 14, Minus, Months, Outcome::Ok, ymd(1999, 12, 15), false},
        {"all months of the range", EarliestDate, 26967, Plus, Months, Outcome::Ok, ymd(3999, 12, 14), false},
        {"month lands before 14 Sep 1752", ymd(1752, 10, 10), 1, Minus, Months, Outcome::BeforeEarliest, {}, false},
        {"31 Dec 3999 +2 months", LatestDate, 2, Plus, Months, Outcome::AfterLatest, {}, true},
        {"29 Feb +1 year", ymd(2000, 2, 29), 1, Plus, Years, Outcome::Ok, ymd(2001, 2, 28), true},
        {"29 Feb +4 years", ymd(2000, 2, 29), 4, Plus, Years, Outcome::Ok, ymd(2004, 2, 29), false},
        {"29 Feb +100 years", ymd(2000, 2, 29), 100, Plus, Years, Outcome::Ok, ymd(2100, 2, 28), true},
        {"1800 -1750 years is no 1950", ymd(1800, 1, 1), 1750, Minus, Years, Outcome::BeforeEarliest, {}, false},
        {"1999 -1900 years is no 1999", ymd(1999, 6, 15), 1900, Minus, Years, Outcome::BeforeEarliest, {}, false},
        {"29 Feb -1950 years", ymd(2000, 2, 29), 1950, Minus, Years, Outcome::BeforeEarliest, {}, true},
        {"all years of the range", EarliestDate, 2247, Plus, Years, Outcome::Ok, ymd(3999, 9, 14), false},
        {"a year past 3999", ymd(3999, 1, 1), 1, Plus, Years, Outcome::AfterLatest, {}, false},
        {"year 1752 before September", ymd(1753, 9, 13), 1, Minus, Years, Outcome::BeforeEarliest, {}, false},
        {"days are no period", ymd(2000, 1, 1), 1, Plus, Days, Outcome::UnexpectedCalcSel, {}, false},
    };
    // clang-format on
    for (const PeriodRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CalcResult result = periodEngine(row.start, row.amount, row.direction, row.unit);
        EXPECT_EQ(result.outcome, row.outcome);
        EXPECT_EQ(result.calc2Pending, row.calc2);
        if (row.outcome == Outcome::Ok) {
            EXPECT_EQ(result.date, row.expected);
        }
    }
}

TEST(PeriodEngine, ProgramControlFailures) {
    const CalcResult unexpected = periodEngine(ymd(2000, 1, 1), 1, Plus, Days);
    EXPECT_STREQ(unexpected.programControlText(), "Unexpected calcSel value");
    EXPECT_EQ(unexpected.messageId, 0);
    EXPECT_EQ(unexpected.messageFlags(), 0u);
    EXPECT_STREQ(ProgramControlCaption, "Program Control");

    // A day the month cannot reach within four lowerings is what "Can't create tempDate" reports.
    EXPECT_EQ(lowerToExistingDay(36, 1, 2000).day, 0);
    EXPECT_TRUE(lowerToExistingDay(36, 1, 2000).calc2Pending);
    CalcResult cant;
    cant.outcome = Outcome::CantCreateTempDate;
    EXPECT_STREQ(cant.programControlText(), "Can't create tempDate");

    struct Lowering {
        int day, month;
        std::int64_t year;
        int expected;
        bool calc2;
    };
    const Lowering lowerings[] = {{31, 2, 2000, 29, true}, {31, 2, 2001, 28, true},
                                  {29, 2, 1900, 28, true}, {29, 2, 50, 28, true},
                                  {31, 4, 2000, 30, true}, {30, 4, 2000, 30, false},
                                  {29, 2, 4000, 29, false}};
    for (const Lowering& l : lowerings) {
        const PeriodDay got = lowerToExistingDay(l.day, l.month, l.year);
        EXPECT_EQ(got.day, l.expected) << l.day << "/" << l.month << "/" << l.year;
        EXPECT_EQ(got.calc2Pending, l.calc2) << l.day << "/" << l.month << "/" << l.year;
    }
}

TEST(PeriodEngine, KeepsMonthEndsWhenAsked) {
    struct Row {
        const char* name;
        TDate start;
        int amount;
        PlusMinus direction;
        CalcUnit unit;
        TDate kept;    // MonthEnd::Keep
        TDate clamped; // MonthEnd::Clamp, the window's reckoning
        bool calc2;    // of the clamped one; a kept month end is no caution
    };
    // clang-format off
    const Row rows[] = {
        {"28 Feb +3 months", ymd(2027, 2, 28), 3, Plus, Months, ymd(2027, 5, 31), ymd(2027, 5, 28), false},
        {"31 Jan +1 month", ymd(2027, 1, 31), 1, Plus, Months, ymd(2027, 2, 28), ymd(2027, 2, 28), true},
        {"30 Apr +1 month", ymd(2027, 4, 30), 1, Plus, Months, ymd(2027, 5, 31), ymd(2027, 5, 30), false},
        {"30 Apr -2 months", ymd(2027, 4, 30), 2, Minus, Months, ymd(2027, 2, 28), ymd(2027, 2, 28), true},
        {"29 Feb 2028 -1 month", ymd(2028, 2, 29), 1, Minus, Months, ymd(2028, 1, 31), ymd(2028, 1, 29), false},
        {"28 Feb 2027 +1 year to a leap year", ymd(2027, 2, 28), 1, Plus, Years, ymd(2028, 2, 29), ymd(2028, 2, 28), false},
        {"29 Feb 2028 +1 year", ymd(2028, 2, 29), 1, Plus, Years, ymd(2029, 2, 28), ymd(2029, 2, 28), true},
        {"30 Jun +18 months wraps", ymd(2027, 6, 30), 18, Plus, Months, ymd(2028, 12, 31), ymd(2028, 12, 30), false},
        // Not a month end: the same day either way.
        {"27 Feb +3 months", ymd(2027, 2, 27), 3, Plus, Months, ymd(2027, 5, 27), ymd(2027, 5, 27), false},
        {"30 Jan +1 month", ymd(2027, 1, 30), 1, Plus, Months, ymd(2027, 2, 28), ymd(2027, 2, 28), true},
        // Weeks have no month end.
        {"28 Feb +1 week", ymd(2027, 2, 28), 1, Plus, Weeks, ymd(2027, 3, 7), ymd(2027, 3, 7), false},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CalcResult kept =
            periodEngine(row.start, row.amount, row.direction, row.unit, MonthEnd::Keep);
        ASSERT_TRUE(kept.ok());
        EXPECT_EQ(kept.date, row.kept);
        const bool startIsMonthEnd = (row.start + 1).month() != row.start.month();
        EXPECT_EQ(kept.calc2Pending, row.calc2 && !startIsMonthEnd);
        const CalcResult clamped = periodEngine(row.start, row.amount, row.direction, row.unit);
        EXPECT_EQ(clamped.date, row.clamped);
        EXPECT_EQ(clamped.calc2Pending, row.calc2);
    }
    // A kept month end still meets the range's ends.
    EXPECT_EQ(periodEngine(LatestDate, 1, Plus, Months, MonthEnd::Keep).outcome,
              Outcome::AfterLatest);
    EXPECT_EQ(periodEngine(ymd(3999, 11, 30), 1, Plus, Months, MonthEnd::Keep).date, LatestDate);
}

TEST(CalcEngine, DispatchesByUnit) {
    const CountCriteria weekdays = criteria("1111100", 1, 0, 1);
    const MarkedDaySet none;
    EXPECT_EQ(runCalcEngine(ymd(2000, 1, 7), 1, Plus, Days, weekdays, none).date, ymd(2000, 1, 10));
    // Weeks ignore the criteria entirely, even with no weekday included.
    const CountCriteria noDays = criteria("0000000", 0, 1, 1, 1);
    EXPECT_EQ(runCalcEngine(ymd(2000, 1, 7), 1, Plus, Weeks, noDays, none).date, ymd(2000, 1, 14));
}

} // namespace
} // namespace quorvel
