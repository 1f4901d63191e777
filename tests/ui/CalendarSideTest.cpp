#include "ui/CalendarSide.h"

#include "res/MessageIds.h"

#include <functional>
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

// How each way of reaching September 1752 treats its 13th and 14th: the 14th is the first day
// that can be chosen, and every way that would land on the 13th says so once and takes the 14th
// or stays where it was.
struct BoundaryRow {
    const char* how;
    TDate start;
    std::function<Answer(CalendarSide&)> step;
    TDate selected;
    Messages told;
};

Answer monthList(CalendarSide& side, int month) {
    int shown = 0;
    return side.chooseMonth(month, shown);
}

Answer dayOfYear(CalendarSide& side, const char* text) {
    const char* replacement = nullptr;
    return side.typeDayOfYear(text, replacement);
}

TEST(CalendarSideTest, TheFirstSelectableDayIsThe14thOfSeptember1752) {
    using K = CalendarKey;
    auto key = [](K k) { return [k](CalendarSide& s) { return s.pressKey(k); }; };
    const TDate sep14 = date(1752, 9, 14);
    const Messages once{Earliest};
    // clang-format off
    const BoundaryRow rows[] = {
        {"<< from 13 Oct",        date(1752, 10, 13), [](CalendarSide& s) { return s.previousMonth(); }, sep14, once},
        {"<< from 14 Oct",        date(1752, 10, 14), [](CalendarSide& s) { return s.previousMonth(); }, sep14, {}},
        {"month list, 13 Oct",    date(1752, 10, 13), [](CalendarSide& s) { return monthList(s, 9); },   sep14, {Earliest, Earliest}},
        {"month list, 14 Oct",    date(1752, 10, 14), [](CalendarSide& s) { return monthList(s, 9); },   sep14, {}},
        {"year spin, 13 Sep 1753", date(1753, 9, 13), [](CalendarSide& s) { return s.spinYear(-1); },    sep14, once},
        {"year spin, 14 Sep 1753", date(1753, 9, 14), [](CalendarSide& s) { return s.spinYear(-1); },    sep14, {}},
        {"typed year, 13 Sep 1753", date(1753, 9, 13), [](CalendarSide& s) { return s.typeYear("1752"); }, sep14, once},
        {"typed year, 14 Sep 1753", date(1753, 9, 14), [](CalendarSide& s) { return s.typeYear("1752"); }, sep14, {}},
        {"day list 13",           date(1752, 9, 20),  [](CalendarSide& s) { return s.chooseDay(13); },   sep14, once},
        {"day list 14",           date(1752, 9, 20),  [](CalendarSide& s) { return s.chooseDay(14); },   sep14, {}},
        {"day of year 257",       date(1752, 9, 20),  [](CalendarSide& s) { return dayOfYear(s, "257"); }, sep14, once},
        {"day of year 258",       date(1752, 9, 20),  [](CalendarSide& s) { return dayOfYear(s, "258"); }, sep14, {}},
        {"left from the 14th",    sep14,              key(K::PreviousDay),   sep14,              once},
        {"left from the 15th",    date(1752, 9, 15),  key(K::PreviousDay),   sep14,              {}},
        {"up from the 20th",      date(1752, 9, 20),  key(K::PreviousWeek),  date(1752, 9, 20),  once},
        {"up from the 21st",      date(1752, 9, 21),  key(K::PreviousWeek),  sep14,              {}},
        {"page up from 13 Oct",   date(1752, 10, 13), key(K::PreviousMonth), sep14,              once},
        {"page up from 14 Oct",   date(1752, 10, 14), key(K::PreviousMonth), sep14,              {}},
        {"home from the 20th",    date(1752, 9, 20),  key(K::FirstDay),      sep14,              {}},
    };
    // clang-format on
    for (const BoundaryRow& row : rows) {
        SCOPED_TRACE(row.how);
        CalendarSide side(row.start);
        const Answer answer = row.step(side);
        EXPECT_EQ(side.selectedDate(), row.selected);
        EXPECT_EQ(messages(answer), row.told);
        EXPECT_EQ(side.firstSelectableDay(), side.month() == date(1752, 9, 1) ? 14 : -1);
    }
}

TEST(CalendarSideTest, KeysStepByDayWeekAndMonth) {
    using K = CalendarKey;
    struct Row {
        const char* how;
        TDate start;
        K key;
        TDate selected;
        Outcome outcome;
    };
    // clang-format off
    const Row rows[] = {
        {"right across a month", date(2027, 3, 31), K::NextDay,       date(2027, 4, 1),   Outcome::Moved},
        {"left across a year",   date(2027, 1, 1),  K::PreviousDay,   date(2026, 12, 31), Outcome::Moved},
        {"down a week",          date(2027, 3, 17), K::NextWeek,      date(2027, 3, 24),  Outcome::Moved},
        {"up across a month",    date(2027, 3, 3),  K::PreviousWeek,  date(2027, 2, 24),  Outcome::Moved},
        {"page down keeps day",  date(2027, 3, 17), K::NextMonth,     date(2027, 4, 17),  Outcome::Moved},
        {"page down to a short", date(2027, 1, 31), K::NextMonth,     date(2027, 2, 28),  Outcome::Moved},
        {"page up to a leap",    date(2028, 3, 31), K::PreviousMonth, date(2028, 2, 29),  Outcome::Moved},
        {"home",                 date(2027, 3, 17), K::FirstDay,      date(2027, 3, 1),   Outcome::Moved},
        {"end",                  date(2027, 2, 17), K::LastDay,       date(2027, 2, 28),  Outcome::Moved},
        {"end on the last",      date(2027, 2, 28), K::LastDay,       date(2027, 2, 28),  Outcome::Unchanged},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.how);
        CalendarSide side(row.start);
        const Answer answer = side.pressKey(row.key);
        EXPECT_EQ(answer.outcome, row.outcome);
        EXPECT_TRUE(answer.messages.empty());
        EXPECT_EQ(side.selectedDate(), row.selected);
        EXPECT_EQ(side.month(), date(row.selected.year(), row.selected.month(), 1));
    }
}

TEST(CalendarSideTest, KeysStopAtTheEndOfTheRangeWithOneMessage) {
    using K = CalendarKey;
    for (K key : {K::NextDay, K::NextWeek, K::NextMonth}) {
        CalendarSide side(date(3999, 12, 28));
        const Answer answer = side.pressKey(key);
        if (key == K::NextDay) {
            EXPECT_EQ(answer.outcome, Outcome::Moved); // the 29th is still in range
            continue;
        }
        EXPECT_EQ(answer.outcome, Outcome::Unchanged);
        EXPECT_EQ(messages(answer), Messages{Maximum});
        EXPECT_EQ(side.selectedDate(), date(3999, 12, 28));
    }
    CalendarSide last(date(3999, 12, 31));
    EXPECT_EQ(messages(last.pressKey(K::NextDay)), Messages{Maximum});
    CalendarSide first(date(1752, 9, 14));
    EXPECT_EQ(messages(first.pressKey(K::PreviousMonth)), Messages{Earliest});
    EXPECT_EQ(first.selectedDate(), date(1752, 9, 14));
}

TEST(CalendarSideTest, KeysWithoutASelectedDay) {
    CalendarSide side(date(2001, 1, 31));
    side.nextMonth(); // February has no 31st
    ASSERT_FALSE(side.hasSelectedDay());
    EXPECT_EQ(side.pressKey(CalendarKey::NextMonth).outcome, Outcome::Moved);
    EXPECT_EQ(side.month(), date(2001, 3, 1));
    EXPECT_FALSE(side.hasSelectedDay()); // a month key moves the month alone
    side.pressKey(CalendarKey::NextDay);
    EXPECT_EQ(side.selectedDate(), date(2001, 3, 1));
    side.deselect();
    side.pressKey(CalendarKey::LastDay);
    EXPECT_EQ(side.selectedDate(), date(2001, 3, 31));
    CalendarSide september(date(1752, 9, 20));
    september.deselect();
    september.pressKey(CalendarKey::PreviousWeek);
    EXPECT_EQ(september.selectedDate(), date(1752, 9, 14));
}

} // namespace

} // namespace quorvel
