#include "print/ReportLines.h"

#include "print/LastAction.h"
#include "print/PrintFailure.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel {

void PrintTo(const ReportLine& line, std::ostream* out) {
    *out << '(' << line.x << ", " << line.y << ") \"" << line.text << '"';
}

namespace {

using Kind = LastAction::Kind;

ReportInput selectedDates(TDate left, TDate right) {
    ReportInput input;
    input.left = left;
    input.right = right;
    input.countableDays = "10";
    input.actualUnit = "Weeks Between";
    input.actualText = "1 Wk, 3 Days";
    input.lastAction.kind = Kind::SelectedDates;
    return input;
}

// A calculation recorded as the main dialog records it: start, direction, amount and unit.
ReportInput calculation(bool startLeft, bool plus, const char* amount, int unitIndex,
                        const char* unitText) {
    ReportInput input;
    input.left = TDate(7, 1, 2000);
    input.right = TDate(14, 1, 2000);
    LastAction& action = input.lastAction;
    action.kind = Kind::Calculation;
    action.startLeft = startLeft ? 1 : 0;
    action.startRight = startLeft ? 0 : 1;
    action.plus = plus ? 1 : 0;
    action.minus = plus ? 0 : 1;
    action.amountText = amount;
    action.unitIndex = unitIndex;
    action.unitText = unitText;
    return input;
}

TEST(ReportLines, SelectedDatesPageAsTabled) {
    CountCriteria criteria;
    criteria.setDaysText("1111100");
    criteria.hol = 0;
    criteria.early = 1;
    criteria.refresh();
    ReportInput input = selectedDates(TDate(1, 1, 2000), TDate(11, 1, 2000));
    input.criteria = criteria;

    // L = 21: body at 20 + 2L, criteria one empty line after the body's last line.
    const std::vector<ReportLine> expected{
        {"Quorvel v2.5 - Print Selected Dates", 15, 20},
        {"Earliest selected date - 1/1/2000", 15, 62},
        {"Latest selected date - 1/11/2000", 15, 83},
        {"Countable Days Between - 10", 15, 104},
        {"Actual Weeks Between - 1 Wk, 3 Days", 15, 125},
        {"Count Criteria Settings:", 15, 167},
        {"Include In Count:", 30, 188},
        {"Days of the Week - Monday, Tuesday, Wednesday, Thursday, Friday", 45, 209},
        {"Earliest Selected Date - Yes", 45, 230},
        {"Latest Selected Date - Yes", 45, 251},
        {"Holidays - No", 45, 272},
    };
    EXPECT_EQ(reportLines(input, 21), expected);
    EXPECT_EQ(reportLines(input, 10).back(), (ReportLine{"Holidays - No", 45, 140}));
}

TEST(ReportLines, EarliestAndLatestWhicheverViewHoldsThem) {
    struct Row {
        TDate left, right;
        const char* earliest;
        const char* latest;
    };
    // clang-format off
    const Row rows[] = {
        {TDate(1, 1, 2000),   TDate(11, 1, 2000),  "Earliest selected date - 1/1/2000",  "Latest selected date - 1/11/2000"},
        {TDate(31, 12, 3999), TDate(14, 9, 1752),  "Earliest selected date - 9/14/1752", "Latest selected date - 12/31/3999"},
        {TDate(29, 2, 2000),  TDate(29, 2, 2000),  "Earliest selected date - 2/29/2000", "Latest selected date - 2/29/2000"},
    };
    // clang-format on
    for (const Row& row : rows) {
        const auto lines = reportLines(selectedDates(row.left, row.right), 21);
        EXPECT_EQ(lines[1].text, row.earliest);
        EXPECT_EQ(lines[2].text, row.latest);
    }
}

TEST(ReportLines, CalculationPageAsTabled) {
    ReportInput input = calculation(true, true, "5", 0, "Days");
    input.criteria.setSkipCode(1);
    const std::vector<ReportLine> expected{
        {"Quorvel v2.5 - Print Calculation", 15, 20},
        {"Start with date - 1/7/2000", 15, 62},
        {"Operation - Plus 5 Days", 15, 83},
        {"Calculated date - 1/14/2000", 15, 104},
        {"Count Criteria Settings:", 15, 146},
        {"Include In Count:", 30, 167},
        {"Days of the Week - Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday", 45,
         188},
        {"Earliest Selected Date - No", 45, 209},
        {"Latest Selected Date - Yes", 45, 230},
        {"Holidays - Yes", 45, 251},
        {"Skip Over Saturday, Sunday and Holidays", 30, 272},
    };
    EXPECT_EQ(reportLines(input, 21), expected);
}

TEST(ReportLines, StartAndResultFollowTheStartWithButton) {
    const auto fromRight = reportLines(calculation(false, false, "012", 1, "Weeks"), 21);
    EXPECT_EQ(fromRight[1].text, "Start with date - 1/14/2000");
    EXPECT_EQ(fromRight[2].text, "Operation - Minus 012 Weeks");
    EXPECT_EQ(fromRight[3].text, "Calculated date - 1/7/2000");
}

TEST(ReportLines, SkipLineOnlyAfterAnAdditionOfDays) {
    struct Row {
        bool plus;
        int unitIndex;
        const char* unitText;
        int skipCode; // 0 none, 1 Sat/Sun/hol, 2 Sun/hol
        std::optional<std::string> skipLine;
    };
    // clang-format off
    const Row rows[] = {
        {true,  0, "Days",  1, "Skip Over Saturday, Sunday and Holidays"},
        {true,  0, "Days",  2, "Skip Over Sunday and Holidays"},
        {true,  0, "Days",  0, std::nullopt},
        {false, 0, "Days",  1, std::nullopt},
        {true,  1, "Weeks", 1, std::nullopt},
        {true,  3, "Years", 2, std::nullopt},
    };
    // clang-format on
    for (const Row& row : rows) {
        ReportInput input = calculation(true, row.plus, "5", row.unitIndex, row.unitText);
        input.criteria.setSkipCode(row.skipCode);
        const auto lines = reportLines(input, 21);
        SCOPED_TRACE(lines[2].text + " skip " + std::to_string(row.skipCode));
        if (row.skipLine) {
            ASSERT_EQ(lines.size(), 11u);
            EXPECT_EQ(lines.back(), (ReportLine{*row.skipLine, 30, 272}));
        } else {
            ASSERT_EQ(lines.size(), 10u);
            EXPECT_EQ(lines.back().text, "Holidays - Yes");
        }
    }

    // A roll to a working day takes the skip rule's line, in any unit and either direction.
    for (const bool plus : {true, false}) {
        ReportInput rolled = calculation(true, plus, "6", 1, "Weeks");
        rolled.lastAction.roll = RollConvention::ModifiedFollowing;
        EXPECT_EQ(reportLines(rolled, 21).back(),
                  (ReportLine{"Roll To Working Day - Modified Following", 30, 272}));
    }

    // Selected dates never print a skip line, whatever the criteria.
    ReportInput dates = selectedDates(TDate(1, 1, 2000), TDate(2, 1, 2000));
    dates.criteria.setSkipCode(1);
    dates.lastAction.plus = 1;
    EXPECT_EQ(reportLines(dates, 21).back().text, "Holidays - Yes");
}

TEST(ReportLines, WeekdaysSundayFirst) {
    struct Row {
        const char* days; // Monday first
        const char* line;
    };
    // clang-format off
    const Row rows[] = {
        {"0000000", "Days of the Week - "},
        {"0000011", "Days of the Week - Sunday, Saturday"},
        {"0000001", "Days of the Week - Sunday"},
        {"1010100", "Days of the Week - Monday, Wednesday, Friday"},
    };
    // clang-format on
    for (const Row& row : rows) {
        ReportInput input = selectedDates(TDate(1, 1, 2000), TDate(1, 1, 2000));
        input.criteria.setDaysText(row.days);
        input.criteria.refresh();
        EXPECT_EQ(reportLines(input, 21)[7].text, row.line) << row.days;
    }
}

TEST(Printable, NeedsAnActionAndBothSelections) {
    struct Row {
        Kind kind;
        bool left, right;
        bool printable;
    };
    // clang-format off
    const Row rows[] = {
        {Kind::SelectedDates, true,  true,  true},
        {Kind::Calculation,   true,  true,  true},
        {Kind::None,          true,  true,  false},
        {Kind::SelectedDates, false, true,  false},
        {Kind::Calculation,   true,  false, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        LastAction action;
        action.kind = row.kind;
        EXPECT_EQ(isPrintable(action, row.left, row.right), row.printable)
            << static_cast<int>(row.kind) << row.left << row.right;
    }
}

TEST(PrintFailure, NamesTheReportAndTheReason) {
    struct Row {
        PrintFailure failure;
        const char* text;
    };
    // clang-format off
    const Row rows[] = {
        {PrintFailure::OutOfMemory,    "'Print Date Calculation' not printed. Out of memory."},
        {PrintFailure::OutOfDiskSpace, "'Print Date Calculation' not printed. Out of disk space."},
        {PrintFailure::Canceled,       "'Print Date Calculation' not printed. Printing canceled."},
        {PrintFailure::Aborted,        "'Print Date Calculation' not printed. Printing aborted in Print Manager."},
        {PrintFailure::Error,          "'Print Date Calculation' not printed. Error encountered during print."},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(printFailureText(row.failure), row.text);
}

} // namespace
} // namespace quorvel
