#include "IcsTestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::calendarText;
using testing::planTexts;
using Texts = std::vector<std::string>;

struct EventCase {
    const char* name;
    const char* event; // the VEVENT's lines between BEGIN and END, summary "H"
    Texts rows;
    Texts skipped;
};

// The years asked are 2025 and 2026 throughout.
const EventCase EventCases[] = {
    // clang-format off
    {"YearlyOnItsDateIsOneRuleToTheYear3999", "DTSTART;VALUE=DATE:20101225\nRRULE:FREQ=YEARLY",
     {"2010-12-25 'H' 2010..3999 1/"}, {}},
    {"YearlyWithMonthAndDayNamed", "DTSTART;VALUE=DATE:20101225\nRRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=25",
     {"2010-12-25 'H' 2010..3999 1/"}, {}},
    {"CountGivesTheLastYear", "DTSTART;VALUE=DATE:20240704\nRRULE:FREQ=YEARLY;COUNT=3",
     {"2024-07-04 'H' 2024..2026 1/"}, {}},
    {"HugeCountEndsIn3999", "DTSTART;VALUE=DATE:20240704\nRRULE:FREQ=YEARLY;COUNT=2000000000",
     {"2024-07-04 'H' 2024..3999 1/"}, {}},
    {"UntilBeforeThatYearsDateEndsAYearEarlier", "DTSTART;VALUE=DATE:20001225\nRRULE:FREQ=YEARLY;UNTIL=20301201",
     {"2000-12-25 'H' 2000..2029 1/"}, {}},
    {"UntilAsUtcTimeCountsByItsDate", "DTSTART;VALUE=DATE:20001225\nRRULE:FREQ=YEARLY;UNTIL=20301225T235959Z",
     {"2000-12-25 'H' 2000..2030 1/"}, {}},
    {"NthWeekdayIsSameWeekAndDay", "DTSTART;VALUE=DATE:20191128\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH;UNTIL=20301231",
     {"2019-11-28 'H' 2019..2030 2/"}, {}},
    {"LastWeekdayTakesTheLastWeekFlag", "DTSTART;VALUE=DATE:20191128\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=-1TH",
     {"2019-11-28 'H' 2019..3999 2/1"}, {}},
    {"LastWeekdayBySetPosition", "DTSTART;VALUE=DATE:20210531\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=MO;BYSETPOS=-1",
     {"2021-05-31 'H' 2021..3999 2/1"}, {}},
    {"RuleFromBeforeTheCalendarStartsIn1753", "DTSTART;VALUE=DATE:16000101\nRRULE:FREQ=YEARLY",
     {"1753-01-01 'H' 1753..3999 1/"}, {}},
    {"RuleOverBefore1752IsOutside", "DTSTART;VALUE=DATE:16000101\nRRULE:FREQ=YEARLY;UNTIL=17000101",
     {}, {"H: outside 1752-3999"}},
    // Anything else becomes single dates in the years asked.
    {"YearlyWithAnExceptionIsSingles", "DTSTART;VALUE=DATE:20101225\nRRULE:FREQ=YEARLY\nEXDATE;VALUE=DATE:20251225",
     {"2026-12-25 'H'"}, {}},
    {"FifthWeekdayIsNoRuleOfOurs", "DTSTART;VALUE=DATE:20250331\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=5MO",
     {"2025-03-31 'H'", "2026-03-30 'H'"}, {}},
    {"LeapDayIsSinglesInLeapYears", "DTSTART;VALUE=DATE:20000229\nRRULE:FREQ=YEARLY",
     {}, {"H: no date in the years asked"}},
    {"MonthlyWithExdateAndRdate", "DTSTART;VALUE=DATE:20251101\nRRULE:FREQ=MONTHLY;COUNT=3\nEXDATE;VALUE=DATE:20251201\nRDATE;VALUE=DATE:20250615",
     {"2025-06-15 'H'", "2025-11-01 'H'", "2026-01-01 'H'"}, {}},
    {"DailyFromLongAgoWithAHugeCount", "DTSTART;VALUE=DATE:17530101\nRRULE:FREQ=DAILY;COUNT=2000000000\nEXDATE;VALUE=DATE:20250102",
     {}, {}}, // checked below: every day of 2025 and 2026 but one
    {"DtendIsNotCovered", "DTSTART;VALUE=DATE:20251224\nDTEND;VALUE=DATE:20251227",
     {"2025-12-24 'H'", "2025-12-25 'H'", "2025-12-26 'H'"}, {}},
    {"DurationInDays", "DTSTART;VALUE=DATE:20261231\nDURATION:P3D",
     {"2026-12-31 'H'"}, {}},
    {"OneDayOutsideTheYearsAsked", "DTSTART;VALUE=DATE:20240101", {}, {"H: no date in the years asked"}},
    {"OneDayBefore1752", "DTSTART;VALUE=DATE:17000101", {}, {"H: outside 1752-3999"}},
    {"TimedEventsAreNotAllDay", "DTSTART;TZID=Europe/Berlin:20250310T100000\nDTEND;TZID=Europe/Berlin:20250310T110000",
     {}, {"H: not all-day"}},
    {"UtcTimesAreNotAllDay", "DTSTART:20250310T000000Z", {}, {"H: not all-day"}},
    {"NoStart", "DTEND;VALUE=DATE:20250311", {}, {"H: no start date"}},
    {"Cancelled", "DTSTART;VALUE=DATE:20250310\nSTATUS:CANCELLED", {}, {"H: cancelled"}},
    {"Hourly", "DTSTART;VALUE=DATE:20250310\nRRULE:FREQ=HOURLY;COUNT=2000000000", {}, {"H: repeats within a day"}},
    // clang-format on
};

void PrintTo(const EventCase& c, std::ostream* out) {
    *out << c.name;
}

class ImportPlanEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(ImportPlanEvents, BecomeTheirDefinitions) {
    const EventCase& c = GetParam();
    std::string body = "BEGIN:VEVENT\nUID:1\nSUMMARY:H\n";
    body.append(c.event).append("\nEND:VEVENT");
    const std::string text = calendarText(body);
    const testing::PlanTexts plan = planTexts(text, {2025, 2026});
    if (std::string_view(c.name) == "DailyFromLongAgoWithAHugeCount") {
        ASSERT_EQ(plan.rows.size(), 365u + 365u - 1u);
        EXPECT_EQ(plan.rows.front(), "2025-01-01 'H'");
        EXPECT_EQ(plan.rows[1], "2025-01-03 'H'");
        EXPECT_EQ(plan.rows.back(), "2026-12-31 'H'");
        return;
    }
    EXPECT_EQ(plan.rows, c.rows);
    EXPECT_EQ(plan.skipped, c.skipped);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportPlanEvents, ::testing::ValuesIn(EventCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ImportPlan, DescriptionsAreStoredTextsOfAtMostFortyBytes) {
    // 39 ASCII bytes and a two-byte letter: the letter does not fit and goes whole.
    const std::string a39(39, 'a');
    std::string body = "BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nEND:VEVENT\n";
    body.append("BEGIN:VEVENT\nSUMMARY:").append(a39).append("\xC3\xA9\n");
    body.append("DTSTART;VALUE=DATE:20250102\nEND:VEVENT\n");
    body.append("BEGIN:VEVENT\nSUMMARY:Caf\xC3\nDTSTART;VALUE=DATE:20250103\nEND:VEVENT");
    const testing::PlanTexts plan = planTexts(calendarText(body), {2025, 2025});
    std::string second = "2025-01-02 '";
    second.append(a39).append("'");
    EXPECT_EQ(plan.rows,
              (Texts{"2025-01-01 'Unnamed holiday'", second, "2025-01-03 'Caf\xEF\xBF\xBD'"}));
}

} // namespace
} // namespace quorvel
