#include "ui/CalendarSide.h"

#include "res/MessageIds.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace quorvel {

// Readable failures for the message lists.
void PrintTo(const SideMessage& m, std::ostream* out) {
    *out << '{' << m.id << (m.icon == SideIcon::Stop ? ", stop}" : ", exclamation}");
}

namespace {

using Outcome = CalendarSide::Outcome;

TDate date(int y, int m, int d) {
    return TDate(d, m, y);
}

using Answer = CalendarSide::Answer;
using Messages = std::vector<SideMessage>;

Messages messages(const Answer& answer) {
    return {answer.messages.begin(), answer.messages.end()};
}

const SideMessage Earliest{IdsEarliestGregorian, SideIcon::Exclamation};
const SideMessage Maximum{IdsMaximumDate, SideIcon::Exclamation};

TEST(CalendarSideTest, MonthButtonsStopAtBothEndsOfTheRange) {
    CalendarSide first(date(1752, 9, 20));
    const Answer before = first.previousMonth();
    EXPECT_EQ(before.outcome, Outcome::Unchanged);
    EXPECT_EQ(messages(before), Messages{Earliest});
    EXPECT_EQ(first.month(), date(1752, 9, 1));
    CalendarSide last(date(3999, 12, 31));
    const Answer after = last.nextMonth();
    EXPECT_EQ(after.outcome, Outcome::Unchanged);
    EXPECT_EQ(messages(after), Messages{Maximum});
    EXPECT_EQ(last.month(), date(3999, 12, 1));
}

TEST(CalendarSideTest, ADroppedSelectionDoesNotComeBack) {
    CalendarSide side(date(2001, 1, 31));
    const Answer february = side.nextMonth();
    EXPECT_EQ(february.outcome, Outcome::Moved);
    EXPECT_TRUE(february.messages.empty());
    EXPECT_EQ(side.month(), date(2001, 2, 1));
    EXPECT_FALSE(side.hasSelectedDay());
    EXPECT_TRUE(side.nextMonth().messages.empty());
    EXPECT_EQ(side.month(), date(2001, 3, 1));
    EXPECT_FALSE(side.hasSelectedDay());
}

TEST(CalendarSideTest, ReachingSeptember1752MovesAnEarlyDayToThe14th) {
    CalendarSide side(date(1752, 10, 5));
    const Answer answer = side.previousMonth();
    EXPECT_EQ(answer.outcome, Outcome::Moved);
    EXPECT_EQ(messages(answer), Messages{Earliest});
    EXPECT_EQ(side.selectedDate(), date(1752, 9, 14));
    EXPECT_EQ(side.firstSelectableDay(), 14);
}

TEST(CalendarSideTest, DecemberAndJanuaryWrapTheYear) {
    CalendarSide side(date(2000, 1, 15));
    side.previousMonth();
    EXPECT_EQ(side.selectedDate(), date(1999, 12, 15));
    side.nextMonth();
    side.nextMonth();
    EXPECT_EQ(side.selectedDate(), date(2000, 2, 15));
}

struct YearCase {
    const char* text;
    Outcome outcome;
    int message; // 0 when none; shown with the stop icon
};

TEST(CalendarSideTest, TypedYears) {
    // clang-format off
    const YearCase cases[] = {
        {"175",  Outcome::Unchanged,     0},
        {"1751", Outcome::RefusedSelect, IdsYearTooEarly},
        {"4000", Outcome::RefusedSelect, IdsMaximumDate},
        {"0999", Outcome::RefusedSelect, IdsYearTooEarly},
        {"2024", Outcome::Moved,         0},
    };
    // clang-format on
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.text);
        CalendarSide side(date(2000, 2, 29));
        const Answer answer = side.typeYear(c.text);
        EXPECT_EQ(answer.outcome, c.outcome);
        if (c.message) {
            EXPECT_EQ(messages(answer), (Messages{{c.message, SideIcon::Stop}}));
            EXPECT_EQ(side.month(), date(2000, 2, 1));
        } else {
            EXPECT_TRUE(answer.messages.empty());
        }
    }
    CalendarSide leap(date(2000, 2, 29));
    leap.typeYear("2024");
    EXPECT_EQ(leap.selectedDate(), date(2024, 2, 29));
    leap.typeYear("2023");
    EXPECT_FALSE(leap.hasSelectedDay()); // February 2023 has no 29th
}

TEST(CalendarSideTest, Year1752BeforeSeptemberIsACombinationError) {
    CalendarSide side(date(1800, 3, 1));
    const Answer answer = side.typeYear("1752");
    EXPECT_EQ(answer.outcome, Outcome::RefusedSelect);
    EXPECT_EQ(messages(answer), (Messages{{IdsYearMonthTooEarly, SideIcon::Stop}}));
}

TEST(CalendarSideTest, YearSpinClampsToTheRange) {
    CalendarSide fromSeptember(date(1753, 9, 10));
    EXPECT_EQ(messages(fromSeptember.spinYear(-1)), Messages{Earliest});
    EXPECT_EQ(fromSeptember.selectedDate(), date(1752, 9, 14)); // day 10 cannot be chosen
    CalendarSide fromMay(date(1753, 5, 1));
    // Clamped to September, then the 1st moved to the 14th: told twice.
    EXPECT_EQ(messages(fromMay.spinYear(-1)), (Messages{Earliest, Earliest}));
    EXPECT_EQ(fromMay.month(), date(1752, 9, 1));
    EXPECT_EQ(messages(fromMay.spinYear(-1)), Messages{Earliest});
    EXPECT_EQ(fromMay.month(), date(1752, 9, 1));
    CalendarSide fromMarch(date(3999, 3, 3));
    EXPECT_EQ(messages(fromMarch.spinYear(1)), Messages{Maximum});
    EXPECT_EQ(fromMarch.month(), date(3999, 12, 1));
    EXPECT_EQ(fromMarch.selectedDay(), 3);
}

struct DayOfYearCase {
    int year;
    const char* text;
    Outcome outcome;
    const char* selected; // "YYYY-MM-DD", "" for no selection
    Messages messages;
    const char* replacement;
};

std::string iso(TDate d) {
    if (!d.isValid())
        return "";
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return text;
}

TEST(CalendarSideTest, DaysOfTheYear) {
    const Messages leap{{IdsDayOfYearLeap, SideIcon::Stop}};
    const Messages common{{IdsDayOfYearCommon, SideIcon::Stop}};
    // clang-format off
    const DayOfYearCase cases[] = {
        {1900, "365", Outcome::Moved,         "1900-12-31", {},         nullptr},
        {1900, "366", Outcome::RefusedSelect, "1900-06-15", common,     nullptr},
        {2000, "366", Outcome::Moved,         "2000-12-31", {},         nullptr},
        {2000, "5",   Outcome::Moved,         "2000-01-05", {},         nullptr},
        {2000, "0",   Outcome::Moved,         "",           {},         nullptr},
        {2000, "000", Outcome::RefusedSelect, "",           leap,       nullptr},
        {2000, "",    Outcome::Moved,         "",           {},         nullptr},
        {2000, "999", Outcome::RefusedSelect, "2000-06-15", leap,       nullptr},
        {2000, "1a",  Outcome::Beep,          "2000-06-15", {},         nullptr},
        {1752, "100", Outcome::Moved,         "1752-09-14", {Earliest}, "258"},
        {1752, "300", Outcome::Moved,         "1752-10-26", {},         nullptr},
    };
    // clang-format on
    for (const DayOfYearCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.text);
        CalendarSide side(c.year == 1752 ? date(1752, 12, 1) : date(c.year, 6, 15));
        const char* replacement = nullptr;
        const Answer answer = side.typeDayOfYear(c.text, replacement);
        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_EQ(iso(side.selectedDate()), c.selected);
        EXPECT_EQ(messages(answer), c.messages);
        EXPECT_STREQ(replacement ? replacement : "", c.replacement ? c.replacement : "");
    }
}

TEST(CalendarSideTest, MonthListIn1752) {
    CalendarSide side(date(1752, 10, 5));
    int shown = 0;
    // Day 5 cannot stay: told before, and again when it moves.
    EXPECT_EQ(messages(side.chooseMonth(9, shown)), (Messages{Earliest, Earliest}));
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(side.selectedDate(), date(1752, 9, 14));
    EXPECT_EQ(messages(side.chooseMonth(3, shown)), Messages{Earliest});
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(side.month(), date(1752, 9, 1));
    // From October with the 5th selected, a month before September tells all three times.
    CalendarSide october(date(1752, 10, 5));
    EXPECT_EQ(messages(october.chooseMonth(3, shown)), (Messages{Earliest, Earliest, Earliest}));
    EXPECT_EQ(october.selectedDate(), date(1752, 9, 14));
    const Answer day = side.chooseDay(3);
    EXPECT_EQ(messages(day), Messages{Earliest});
    EXPECT_EQ(side.selectedDay(), 14);
    EXPECT_TRUE(side.chooseDay(20).messages.empty());
}

} // namespace

} // namespace quorvel
