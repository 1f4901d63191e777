#include "date/WeekRules.h"

#include "Python.h"
#include "date/IsoDate.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace quorvel {
namespace {

using testing::runPython;

// Python's isocalendar() for every day of 1753 to 3999, one "YYYYWW" line a day.
TEST(WeekRules, IsoWeekOfEveryDayAgreesWithPython) {
    const auto python = runPython("-c \"import datetime,sys\n"
                                  "d=datetime.date(1753,1,1)\n"
                                  "end=datetime.date(3999,12,31)\n"
                                  "one=datetime.timedelta(days=1)\n"
                                  "out=[]\n"
                                  "while d<=end:\n"
                                  "    y,w,_=d.isocalendar()\n"
                                  "    out.append('%04d%02d'%(y,w))\n"
                                  "    d+=one\n"
                                  "sys.stdout.write('\\n'.join(out)+'\\n')\"");
    ASSERT_EQ(python.status, 0) << python.output.substr(0, 500);
    std::istringstream lines(python.output);
    std::string line;
    TDate date(1, 1, 1753);
    std::size_t days = 0;
    while (std::getline(lines, line)) {
        const IsoWeek week = isoWeek(date);
        ASSERT_EQ(week.year * 100 + week.week, std::stoi(line)) << isoDate(date);
        date = date + 1;
        ++days;
    }
    EXPECT_EQ(date, TDate(1, 1, 4000));
    EXPECT_GT(days, 0u);
}

// The weeks around New Year, where the two numberings part.
TEST(WeekRules, YearEndWeeks) {
    struct Row {
        TDate date;
        int us;
        int iso;
        int isoYear;
    };
    const Row rows[] = {
        {TDate(30, 12, 2024), 53, 1, 2025},  {TDate(4, 1, 2027), 2, 1, 2027},
        {TDate(1, 1, 2027), 1, 53, 2026},    {TDate(31, 12, 2026), 53, 53, 2026},
        {TDate(3, 1, 2021), 2, 53, 2020},    {TDate(2, 1, 2022), 2, 52, 2021},
        {TDate(31, 12, 2000), 54, 52, 2000}, {TDate(29, 12, 2008), 53, 1, 2009},
        {TDate(1, 1, 2001), 1, 1, 2001},     {EarliestDate, 38, 37, 1752},
        {LatestDate, 53, 52, 3999},          {TDate(1, 1, 3999), 1, 53, 3998},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(isoDate(r.date));
        EXPECT_EQ(weekNumber(r.date, WeekNumbering::Us), r.us);
        EXPECT_EQ(weekNumber(r.date, WeekNumbering::Iso), r.iso);
        EXPECT_EQ(isoWeek(r.date).year, r.isoYear);
    }
}

TEST(WeekRules, ColumnsFollowTheWeekStart) {
    const TDate saturday(1, 1, 2000);
    EXPECT_EQ(weekColumn(saturday, WeekStart::Sunday), 6);
    EXPECT_EQ(weekColumn(saturday, WeekStart::Monday), 5);
    EXPECT_EQ(weekColumn(saturday + 1, WeekStart::Sunday), 0);
    EXPECT_EQ(weekColumn(saturday + 1, WeekStart::Monday), 6);
    EXPECT_EQ(weekColumn(saturday + 2, WeekStart::Monday), 0);
    for (WeekStart start : {WeekStart::Sunday, WeekStart::Monday})
        for (int column = 0; column < 7; ++column)
            EXPECT_EQ(weekdayColumnOf(weekdayInColumn(column, start), start), column);
    EXPECT_EQ(weekdayInColumn(0, WeekStart::Sunday), Weekday::Sunday);
    EXPECT_EQ(weekdayInColumn(0, WeekStart::Monday), Weekday::Monday);
}

TEST(WeekRules, WeekdayNumberingsConvertBothWays) {
    for (int iso = 1; iso <= 7; ++iso) {
        const Weekday day = *weekdayFromIso(iso);
        EXPECT_EQ(isoNumber(day), iso);
        EXPECT_EQ(sundayFirstIndex(day), iso % 7);
        EXPECT_EQ(weekdayFromSundayFirst(sundayFirstIndex(day)), day);
        EXPECT_EQ(isWeekend(day), iso >= 6);
    }
    EXPECT_FALSE(weekdayFromIso(0));
    EXPECT_FALSE(weekdayFromIso(8));
    EXPECT_EQ(weekdayFromSundayFirst(-1), Weekday::Saturday);
    EXPECT_EQ(daysUntil(Weekday::Saturday, Weekday::Monday), 2);
    EXPECT_EQ(daysUntil(Weekday::Monday, Weekday::Monday), 0);
}

} // namespace
} // namespace quorvel
