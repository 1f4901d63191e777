#include "holidays/rules/DefinitionColumns.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

HolidayRow row(int year, int month, int day, int from, int thru, std::string type,
               std::string parm) {
    HolidayRow r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.description = "Holiday";
    r.fromYear = from;
    r.thruYear = thru;
    r.recurType = std::move(type);
    r.recurParm = std::move(parm);
    return r;
}

TEST(DefinitionColumns, RowTexts) {
    using Columns = std::array<std::string, DefinitionColumnCount>;
    const struct {
        const char* name;
        HolidayRow row;
        Columns expected;
    } cases[] = {
        {"single 2024-12-24",
         row(2024, 12, 24, 0, 0, "", ""),
         {"Holiday", "No", "2024/12/24", "", "", "", ""}},
        {"same date, no shift",
         row(2000, 12, 25, 2000, 2030, "1", ""),
         {"Holiday", "Yes", "2000/12/25", "2000", "2030", "Same Date", ""}},
        {"same date, Sat/Sun shift",
         row(2000, 7, 4, 1990, 2030, "1", "1"),
         {"Holiday", "Yes", "2000/7/4", "1990", "2030", "Same Date",
          "Falls on: Sat, mrk Fri .. Sun, mrk Mon"}},
        {"same date, Fri/weekend shift",
         row(2000, 7, 4, 1990, 2030, "1", "2"),
         {"Holiday", "Yes", "2000/7/4", "1990", "2030", "Same Date",
          "Falls on: Fri, mrk Thu .. Sat/Sun, mrk Fri"}},
        {"same week and day",
         row(2019, 11, 28, 2000, 2040, "2", ""),
         {"Holiday", "Yes", "2019/11/28", "2000", "2040", "Same Wk/Day", ""}},
        {"last week",
         row(2021, 5, 31, 2000, 2040, "2", "1"),
         {"Holiday", "Yes", "2021/5/31", "2000", "2040", "Same Wk/Day",
          "Always mark last week of month"}},
        {"feasts",
         row(2024, 3, 29, 2000, 2040, "3", ""),
         {"Holiday", "Yes", "2024/3/29", "2000", "2040", "Good Friday", ""}},
        {"foreign rule code",
         row(2024, 3, 29, -5, 0, "x", "9"),
         {"Holiday", "No", "2024/3/29", "", "", "", ""}},
        {"unknown rule number",
         row(2024, 3, 29, 2000, 2001, "9", ""),
         {"Holiday", "Yes", "2024/3/29", "2000", "2001", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(definitionColumns(c.row), c.expected) << c.name;
}

} // namespace
} // namespace quorvel
