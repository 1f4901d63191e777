#include "IcsTestSupport.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::calendarText;
using testing::planTexts;
using Texts = std::vector<std::string>;

const std::string OneEvent = "BEGIN:VEVENT\nSUMMARY:Day\nDTSTART;VALUE=DATE:20250101\nEND:VEVENT";

std::size_t eventCount(const ical::IcsCalendar& calendar) {
    std::size_t n = 0;
    calendar.forEachEvent([&n](const ical::IcsEvent&) { ++n; });
    return n;
}

// The problem a text is refused with; "" when it reads, with its event count after a '/'.
std::string outcome(const std::string& text) {
    const ical::IcsCalendar::Read read = ical::IcsCalendar::fromText(text);
    return read.calendar ? std::string("/").append(std::to_string(eventCount(*read.calendar)))
                         : read.problem;
}

TEST(IcsCalendar, ReadsWhatCalendarProgramsWriteAndRefusesTheRest) {
    const std::string crlf = calendarText(OneEvent);
    std::string lf = crlf;
    std::erase(lf, '\r');
    std::string twoCalendars = crlf;
    twoCalendars += crlf;
    std::string nul = crlf;
    nul.insert(20, 1, '\0');
    const std::string longLine =
        calendarText(std::string("BEGIN:VEVENT\nSUMMARY:")
                         .append(std::size_t{10} << 20, 'x')
                         .append("\nDTSTART;VALUE=DATE:20250101\nEND:VEVENT"));
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xEF\xBB\xBF" + crlf, "/1"},                // a byte order mark
        {lf, "/1"},                                   // LF alone
        {"\r\n  " + crlf + "\r\n\r\n", "/1"},         // blank lines around
        {twoCalendars, "/2"},
        {calendarText("X-FOO:bar\nGARBAGE LINE"), "/0"}, // libical's own errors are no refusal
        // Read one event at a time: an alarm inside, a folded line that reads like an end.
        {calendarText("BEGIN:VEVENT\nDTSTART;VALUE=DATE:20250101\nBEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT15M\nEND:VALARM\nEND:VEVENT\n" + OneEvent), "/2"},
        {crlf.substr(0, crlf.size() / 2), "the file ends before its END:VCALENDAR line (is it cut short?)"},
        {"", "the file is not iCalendar (it does not begin with BEGIN:VCALENDAR)"},
        {std::string(std::size_t{10} << 20, 'x'), "the file is not iCalendar (it does not begin with BEGIN:VCALENDAR)"},
        {"BEGIN:VCARD\r\nEND:VCALENDAR\r\n", "the file is not iCalendar (it does not begin with BEGIN:VCALENDAR)"},
        {nul, "the file holds NUL bytes, so it is no iCalendar text"},
        {longLine, "the file has a line longer than 1 MiB, which no calendar program writes"},
    };
    // clang-format on
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(outcome(text), expected) << text.substr(0, 60);
    // A folded line that reads like an end does not end its event.
    const testing::PlanTexts folded =
        planTexts(calendarText("BEGIN:VEVENT\nSUMMARY:Fold\nDESCRIPTION:a\n END:VEVENT\n"
                               "DTSTART;VALUE=DATE:20250101\nEND:VEVENT"),
                  {2025, 2025});
    EXPECT_EQ(folded.rows, (Texts{"2025-01-01 'Fold'"}));
}

TEST(IcsCalendar, AFoldedTenMegabyteSummaryIsReadAndCut) {
    std::string summary = "SUMMARY:Long";
    for (std::size_t i = 0; i < (std::size_t{10} << 20) / 74; ++i)
        summary.append("\n ").append(74, 'y');
    const testing::PlanTexts plan = planTexts(
        calendarText("BEGIN:VEVENT\n" + summary + "\nDTSTART;VALUE=DATE:20250101\nEND:VEVENT"),
        {2025, 2025});
    EXPECT_EQ(plan.rows, (Texts{std::string("2025-01-01 'Long").append(36, 'y').append("'")}));
}

TEST(IcsCalendar, FilesThatCannotBeReadSaySo) {
    testing::TempDir dir;
    const std::string big = dir.file("big.ics");
    testing::writeFile(big, "");
    std::filesystem::resize_file(big, ical::IcsCalendar::MaxFileBytes + 1);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {dir.file("missing.ics"), "cannot be read: No such file or directory"},
        {dir.path().string(), "is not a file"},
        {big, "is larger than 64 MiB, too large for a holiday calendar"},
    };
    for (const auto& [path, expected] : cases) {
        const ical::IcsCalendar::Read read = ical::IcsCalendar::fromFile(path);
        EXPECT_FALSE(read.calendar);
        EXPECT_EQ(read.problem, std::string("'").append(path).append("' ").append(expected));
    }
}

// Files shaped like the exports of common calendar programs (time zones, folded lines, a byte
// order mark, EXDATE and RDATE, their own X- properties), read for 2025.
TEST(IcsCalendar, ExportsOfCalendarProgramsBecomeDefinitions) {
    const std::vector<std::pair<const char*, testing::PlanTexts>> files = {
        {"google-shaped.ics",
         {{"2015-10-03 'Tag der Deutschen Einheit' 2015..3999 1/", "2025-12-24 'Weihnachtsferien'",
           "2025-12-25 'Weihnachtsferien'", "2025-12-26 'Weihnachtsferien'"},
          {"Stand-up: not all-day"}}},
        {"outlook-shaped.ics",
         {{"2019-11-28 'Thanksgiving Day' 2019..3999 2/",
           "2021-05-31 'Memorial Day' 2021..2035 2/1", "2000-12-25 'Christmas Day' 2000..3999 1/"},
          {"Dentist: not all-day"}}},
        {"apple-shaped.ics",
         {{"2025-01-01 'Neujahr' 2025..3999 1/", "2025-05-01 'Club evening'",
           "2025-06-01 'Club evening'", "2025-07-01 'Club evening'", "2025-09-01 'Club evening'",
           "2025-10-01 'Club evening'", "2025-12-15 'Club evening'",
           "2025-12-31 'Silvester \xE2\x80\x93 J\xC3\xA4hrlicher Abschluss mit '"},
          {}}},
    };
    for (const auto& [name, expected] : files) {
        const std::string text = testing::readFileText(std::string(QUORVEL_ICS_DATA) + "/" + name);
        const testing::PlanTexts plan = planTexts(text, {2025, 2025});
        EXPECT_EQ(plan.rows, expected.rows) << name;
        EXPECT_EQ(plan.skipped, expected.skipped) << name;
    }
}

TEST(IcsCalendar, RepetitionsBeyondTheBudgetDropThePlan) {
    const ical::IcsCalendar::Read read = ical::IcsCalendar::fromText(calendarText(
        "BEGIN:VEVENT\nDTSTART;VALUE=DATE:17530101\nRRULE:FREQ=DAILY;COUNT=2000000000\n"
        "END:VEVENT\n" +
        OneEvent));
    ASSERT_TRUE(read.calendar);
    ical::ImportPlan plan({2025, 2025}, 10'000);
    read.calendar->forEachEvent([&plan](const ical::IcsEvent& event) { plan.addEvent(event); });
    EXPECT_EQ(plan.limitReached(), ical::ImportPlan::Limit::Steps);
}

} // namespace
} // namespace quorvel
