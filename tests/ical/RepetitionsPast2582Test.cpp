#include "IcsTestSupport.h"
#include "Python.h"
#include "TempDir.h"
#include "holidays/storage/RowList.h"
#include "ical/HolidayImport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::calendarText;

struct RuleCase {
    const char* start; // DTSTART, YYYYMMDD
    const char* rule;
    YearRange years;
};

// The dates an all-day repeating event marks in the years asked, one ISO date a line.
std::string plannedDates(const RuleCase& c) {
    const ical::IcsCalendar::Read read = ical::IcsCalendar::fromText(
        calendarText(std::string("BEGIN:VEVENT\nSUMMARY:H\nDTSTART;VALUE=DATE:") + c.start +
                     "\nRRULE:" + c.rule + "\nEND:VEVENT"));
    EXPECT_TRUE(read.calendar) << read.problem;
    if (!read.calendar)
        return {};
    ical::ImportPlan plan(c.years);
    read.calendar->forEachEvent([&plan](const ical::IcsEvent& event) { plan.addEvent(event); });
    EXPECT_EQ(plan.limitReached(), ical::ImportPlan::Limit::None) << c.rule;
    std::string dates;
    for (const HolidayRow& row : plan.rows()) {
        char line[16];
        std::snprintf(line, sizeof line, "%04d-%02d-%02d\n", row.year, row.month, row.day);
        dates += line;
    }
    return dates;
}

// libical's iterator ends in 2582; the dates after it must be those python-dateutil's rrule
// gives for the same rule, across the seam and at the far end of the range.
TEST(RepetitionsPast2582, AreTheDatesDateutilGives) {
    // clang-format off
    const RuleCase cases[] = {
        {"20260101", "FREQ=MONTHLY;BYMONTHDAY=1", {2600, 2610}},
        {"17530101", "FREQ=DAILY", {2581, 2583}},
        {"20260105", "FREQ=DAILY;INTERVAL=3", {2581, 2583}},
        {"20260105", "FREQ=DAILY;INTERVAL=3", {3990, 3999}},
        {"20260105", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH", {2581, 2583}},
        {"20260105", "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH", {3990, 3999}},
        {"20260106", "FREQ=WEEKLY;INTERVAL=5", {3990, 3999}},
        {"20260130", "FREQ=MONTHLY;BYDAY=-1FR", {3990, 3999}},
        {"20260131", "FREQ=MONTHLY;INTERVAL=5;BYMONTHDAY=31", {2581, 2583}},
        {"20260131", "FREQ=MONTHLY;INTERVAL=5", {3990, 3999}},
        {"20260130", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", {2581, 2583}},
        {"20260130", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", {3990, 3999}},
        {"20240229", "FREQ=YEARLY;INTERVAL=3;BYMONTH=2;BYMONTHDAY=29", {3900, 3999}},
        {"20270104", "FREQ=YEARLY;BYWEEKNO=1;BYDAY=MO", {3990, 3999}},
        {"20261231", "FREQ=YEARLY;BYYEARDAY=-1,100", {2581, 2583}},
        {"20260301", "FREQ=YEARLY;INTERVAL=7;BYMONTH=3,9;BYDAY=1SU", {3900, 3999}},
        // Years asked that begin inside libical's reach and end past it.
        {"20260131", "FREQ=MONTHLY;INTERVAL=5", {2300, 2310}},
        {"20260105", "FREQ=WEEKLY;INTERVAL=3;BYDAY=MO,FR", {2575, 2590}},
        // COUNT and UNTIL counted in the rule's own years, past the seam.
        {"20260101", "FREQ=DAILY;COUNT=300000", {2581, 2583}},
        {"20260101", "FREQ=DAILY;COUNT=300000", {2846, 2848}},
        {"20260104", "FREQ=WEEKLY;BYDAY=SU;UNTIL=30001231", {2998, 3002}},
        {"20260115", "FREQ=MONTHLY;INTERVAL=7;COUNT=900", {2581, 2583}},
        {"20260115", "FREQ=MONTHLY;INTERVAL=7;COUNT=900", {2540, 2550}},
        // A start libical does not take at all.
        {"30000115", "FREQ=MONTHLY;BYMONTHDAY=15,-1", {3000, 3001}},
        {"30000115", "FREQ=MONTHLY;BYMONTHDAY=15,-1", {3990, 3999}},
    };
    // clang-format on
    testing::TempDir dir;
    std::string table = "CASES = [\n";
    int i = 0;
    for (const RuleCase& c : cases) {
        const std::string file = dir.file("dates" + std::to_string(i++));
        testing::writeFile(file, plannedDates(c));
        table += "    ('" + std::string(c.start) + "', '" + c.rule + "', " +
                 std::to_string(c.years.first) + ", " + std::to_string(c.years.last) + ", '" +
                 file + "'),\n";
    }
    const std::string script = dir.file("rrule.py");
    testing::writeFile(script, table + "]\n"
                                       "from datetime import datetime\n"
                                       "from dateutil.rrule import rrulestr\n"
                                       "for start, rule, first, last, file in CASES:\n"
                                       "    r = rrulestr(rule, dtstart=datetime.strptime(start, "
                                       "'%Y%m%d'))\n"
                                       "    want = [d.strftime('%Y-%m-%d') for d in r.between(\n"
                                       "        datetime(first, 1, 1), datetime(last, 12, 31), "
                                       "inc=True)]\n"
                                       "    got = open(file).read().split()\n"
                                       "    if want != got:\n"
                                       "        extra = sorted(set(got) - set(want))[:5]\n"
                                       "        lost = sorted(set(want) - set(got))[:5]\n"
                                       "        print(rule, first, last, len(want), len(got), "
                                       "'extra', extra, 'lost', lost)\n"
                                       "print('ok')\n");
    EXPECT_EQ(testing::runPython(script).output, "ok\n");
    // The case of the report: a monthly rule from 2026 marks 132 days in 2600..2610.
    const std::string monthly = plannedDates(cases[0]);
    EXPECT_EQ(std::count(monthly.begin(), monthly.end(), '\n'), 132);
}

// A rule whose phase cannot be found again within the years libical follows is refused as a
// whole, never half imported.
TEST(RepetitionsPast2582, ThatCannotBeFollowedDropThePlan) {
    const std::string text =
        calendarText("BEGIN:VEVENT\nSUMMARY:Millennium\nDTSTART;VALUE=DATE:20260701\n"
                     "RRULE:FREQ=YEARLY;INTERVAL=1000;BYMONTH=7;BYMONTHDAY=1,2\nEND:VEVENT");
    const ical::IcsCalendar::Read read = ical::IcsCalendar::fromText(text);
    ASSERT_TRUE(read.calendar);
    ical::ImportPlan plan({2900, 3100});
    read.calendar->forEachEvent([&plan](const ical::IcsEvent& event) { plan.addEvent(event); });
    EXPECT_EQ(plan.limitReached(), ical::ImportPlan::Limit::Unexpandable);
    EXPECT_EQ(plan.unexpandableEvent(), "Millennium");

    testing::TempDir dir;
    const std::string file = dir.file("millennium.ics");
    testing::writeFile(file, text);
    const std::vector<HolidayRow> none;
    RowList stored(none);
    const ical::ImportResult result = ical::previewImport(stored, file, {2900, 3100});
    EXPECT_TRUE(result.refused());
    EXPECT_EQ(result.text(), "Nothing was imported: the repetitions of the event 'Millennium' "
                             "cannot be expanded (its rule is one libical refuses, or it repeats "
                             "too rarely to be followed past 2582)\n");
}

} // namespace
} // namespace quorvel
