#include "ui/CalendarSide.h"

#include "ScriptedMessageBox.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Outcome = CalendarSide::Outcome;

TDate date(int y, int m, int d) {
    return TDate(d, m, y);
}

class CalendarSideTest : public ::testing::Test {
protected:
    // The ids of the messages shown so far, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> shown;
        for (const auto& box : m_boxes.shown())
            shown.push_back(box.text);
        return shown;
    }
    testing::ScriptedMessageBox m_boxes;
};

const std::string Earliest = "Earliest Gregorian date is Sept. 14, 1752";
const std::string Maximum = "Maximum date of Dec. 31, 3999 exceeded";

TEST_F(CalendarSideTest, MonthButtonsStopAtBothEndsOfTheRange) {
    CalendarSide first(date(1752, 9, 20));
    EXPECT_EQ(first.previousMonth(), Outcome::Unchanged);
    EXPECT_EQ(first.month(), date(1752, 9, 1));
    CalendarSide last(date(3999, 12, 31));
    EXPECT_EQ(last.nextMonth(), Outcome::Unchanged);
    EXPECT_EQ(last.month(), date(3999, 12, 1));
    EXPECT_EQ(texts(), (std::vector<std::string>{Earliest, Maximum}));
    EXPECT_EQ(m_boxes.shown()[0].caption, "Error");
    EXPECT_EQ(m_boxes.shown()[0].flags, MbIconExclamation);
}

TEST_F(CalendarSideTest, ADroppedSelectionDoesNotComeBack) {
    CalendarSide side(date(2001, 1, 31));
    EXPECT_EQ(side.nextMonth(), Outcome::Moved);
    EXPECT_EQ(side.month(), date(2001, 2, 1));
    EXPECT_FALSE(side.hasSelectedDay());
    side.nextMonth();
    EXPECT_EQ(side.month(), date(2001, 3, 1));
    EXPECT_FALSE(side.hasSelectedDay());
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(CalendarSideTest, ReachingSeptember1752MovesAnEarlyDayToThe14th) {
    CalendarSide side(date(1752, 10, 5));
    EXPECT_EQ(side.previousMonth(), Outcome::Moved);
    EXPECT_EQ(side.selectedDate(), date(1752, 9, 14));
    EXPECT_EQ(texts(), std::vector<std::string>{Earliest});
    EXPECT_EQ(side.firstSelectableDay(), 14);
}

TEST_F(CalendarSideTest, DecemberAndJanuaryWrapTheYear) {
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
    const char* message; // nullptr when none
};

TEST_F(CalendarSideTest, TypedYears) {
    // clang-format off
    const YearCase cases[] = {
        {"175",  Outcome::Unchanged,     nullptr},
        {"1751", Outcome::RefusedSelect, "Invalid year - Earliest Gregorian date is Sept. 14, 1752"},
        {"4000", Outcome::RefusedSelect, "Maximum date of Dec. 31, 3999 exceeded"},
        {"0999", Outcome::RefusedSelect, "Invalid year - Earliest Gregorian date is Sept. 14, 1752"},
        {"2024", Outcome::Moved,         nullptr},
    };
    // clang-format on
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.text);
        m_boxes.clear();
        CalendarSide side(date(2000, 2, 29));
        EXPECT_EQ(side.typeYear(c.text), c.outcome);
        if (c.message) {
            ASSERT_EQ(m_boxes.shown().size(), 1u);
            EXPECT_EQ(m_boxes.shown()[0].text, c.message);
            EXPECT_EQ(m_boxes.shown()[0].flags, MbIconStop);
            EXPECT_EQ(side.month(), date(2000, 2, 1));
        } else {
            EXPECT_TRUE(m_boxes.shown().empty());
        }
    }
    CalendarSide leap(date(2000, 2, 29));
    leap.typeYear("2024");
    EXPECT_EQ(leap.selectedDate(), date(2024, 2, 29));
    leap.typeYear("2023");
    EXPECT_FALSE(leap.hasSelectedDay()); // February 2023 has no 29th
}

TEST_F(CalendarSideTest, Year1752BeforeSeptemberIsACombinationError) {
    CalendarSide side(date(1800, 3, 1));
    EXPECT_EQ(side.typeYear("1752"), Outcome::RefusedSelect);
    EXPECT_EQ(texts(), std::vector<std::string>{"Invalid year/month combination - Earliest "
                                                "Gregorian date is Sept. 14, 1752"});
}

TEST_F(CalendarSideTest, YearSpinClampsToTheRange) {
    CalendarSide fromSeptember(date(1753, 9, 10));
    fromSeptember.spinYear(-1);
    EXPECT_EQ(fromSeptember.selectedDate(), date(1752, 9, 14)); // day 10 cannot be chosen
    CalendarSide fromMay(date(1753, 5, 1));
    fromMay.spinYear(-1);
    EXPECT_EQ(fromMay.month(), date(1752, 9, 1));
    fromMay.spinYear(-1);
    EXPECT_EQ(fromMay.month(), date(1752, 9, 1));
    CalendarSide fromMarch(date(3999, 3, 3));
    fromMarch.spinYear(1);
    EXPECT_EQ(fromMarch.month(), date(3999, 12, 1));
    EXPECT_EQ(fromMarch.selectedDay(), 3);
    EXPECT_EQ(texts(), (std::vector<std::string>{Earliest, Earliest, Earliest, Earliest, Maximum}));
}

struct DayOfYearCase {
    int year;
    const char* text;
    Outcome outcome;
    const char* selected; // "YYYY-MM-DD", "" for no selection
    const char* message;
    const char* replacement;
};

std::string iso(TDate d) {
    if (!d.isValid())
        return "";
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return text;
}

TEST_F(CalendarSideTest, DaysOfTheYear) {
    const char* leap = "Invalid julian day - value must be between 001 & 366";
    const char* common = "Invalid julian day - value must be between 001 & 365";
    // clang-format off
    const DayOfYearCase cases[] = {
        {1900, "365", Outcome::Moved,         "1900-12-31", nullptr, nullptr},
        {1900, "366", Outcome::RefusedSelect, "1900-06-15", common,  nullptr},
        {2000, "366", Outcome::Moved,         "2000-12-31", nullptr, nullptr},
        {2000, "5",   Outcome::Moved,         "2000-01-05", nullptr, nullptr},
        {2000, "0",   Outcome::Moved,         "",           nullptr, nullptr},
        {2000, "000", Outcome::RefusedSelect, "",           leap,    nullptr},
        {2000, "",    Outcome::Moved,         "",           nullptr, nullptr},
        {2000, "999", Outcome::RefusedSelect, "2000-06-15", leap,    nullptr},
        {1752, "100", Outcome::Moved,         "1752-09-14", Earliest.c_str(), "258"},
        {1752, "300", Outcome::Moved,         "1752-10-26", nullptr, nullptr},
    };
    // clang-format on
    for (const DayOfYearCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.text);
        m_boxes.clear();
        CalendarSide side(c.year == 1752 ? date(1752, 12, 1) : date(c.year, 6, 15));
        const char* replacement = nullptr;
        EXPECT_EQ(side.typeDayOfYear(c.text, replacement), c.outcome);
        EXPECT_EQ(iso(side.selectedDate()), c.selected);
        EXPECT_EQ(m_boxes.shown().empty() ? std::string() : m_boxes.shown()[0].text,
                  c.message ? c.message : "");
        EXPECT_STREQ(replacement ? replacement : "", c.replacement ? c.replacement : "");
    }
}

TEST_F(CalendarSideTest, MonthListIn1752) {
    CalendarSide side(date(1752, 10, 5));
    int shown = 0;
    side.chooseMonth(9, shown); // day 5 cannot stay: told before and when it moves
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(side.selectedDate(), date(1752, 9, 14));
    EXPECT_EQ(texts(), (std::vector<std::string>{Earliest, Earliest}));
    m_boxes.clear();
    side.chooseMonth(3, shown);
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(side.month(), date(1752, 9, 1));
    EXPECT_EQ(side.chooseDay(3), 14);
}

} // namespace
} // namespace quorvel
