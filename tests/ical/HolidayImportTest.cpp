#include "ical/HolidayImport.h"

#include "ForeignSql.h"
#include "IcsTestSupport.h"
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"
#include "holidays/expansion/HolidayCalendar.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::calendarText;
using testing::describe;
using testing::holiday;
using testing::readAll;
using Texts = std::vector<std::string>;

std::string event(const std::string& summary, const std::string& lines) {
    return "BEGIN:VEVENT\nSUMMARY:" + summary + "\n" + lines + "\nEND:VEVENT\n";
}

class HolidayImport : public ::testing::Test {
protected:
    std::string file(const std::string& body) {
        std::string path = m_table.file("import.ics");
        testing::writeFile(path, calendarText(body));
        return path;
    }

    testing::ScriptedMessageBox m_boxes;
    testing::TableDir m_table;
    std::unique_ptr<HolidayStore> m_store = testing::openStore(m_table);
    HolidayStore& m_db = *m_store;
};

TEST_F(HolidayImport, LeavesOutWhatIsDefinedAndStoresTheRestAtOnce) {
    ASSERT_EQ(testing::addRow(m_db, holiday(2000, 12, 25, "Xmas", 2000, 2030, "1")),
              HolidayStore::Insert::Stored);
    ASSERT_EQ(testing::addRow(m_db, holiday(2025, 5, 1, "May Day")), HolidayStore::Insert::Stored);
    const Texts before = readAll(m_db);
    const std::string path = file(
        event("Christmas", "DTSTART;VALUE=DATE:20251225") +  // marked by Xmas
        event("Labour Day", "DTSTART;VALUE=DATE:20250501") + // a stored base date
        event("New Year", "DTSTART;VALUE=DATE:20000101\nRRULE:FREQ=YEARLY") +
        event("Jan 1st", "DTSTART;VALUE=DATE:20050101\nRRULE:FREQ=YEARLY") + // New Year marks it
        event("Hogmanay", "DTSTART;VALUE=DATE:20251231") +
        event("First", "DTSTART;VALUE=DATE:20260101") + // New Year marks it
        event("Meeting", "DTSTART:20250310T100000Z"));

    const ical::ImportResult preview =
        ical::importHolidays(m_db, path, {2025, 2026}, ical::DryRun::Yes);
    EXPECT_EQ(preview.outcome, ical::ImportResult::Outcome::Previewed);
    EXPECT_EQ(readAll(m_db), before);

    const ical::ImportResult result =
        ical::importHolidays(m_db, path, {2025, 2026}, ical::DryRun::No);
    EXPECT_EQ(result.outcome, ical::ImportResult::Outcome::Imported);
    EXPECT_TRUE(result.tableChanged());
    EXPECT_EQ(result.text(), "Imported '" + path +
                                 "': 2 definitions added (1 recurring, 1 single)\n"
                                 "4 dates already defined, left as they were\n"
                                 "Skipped 1 event:\n"
                                 "  not all-day (1): Meeting\n");
    EXPECT_EQ(preview.text(), "Dry run of '" + path +
                                  "', nothing was written: 2 definitions would "
                                  "be added (1 recurring, 1 single)\n"
                                  "4 dates already defined, left as they were\n"
                                  "Skipped 1 event:\n"
                                  "  not all-day (1): Meeting\n");
    EXPECT_EQ(readAll(m_db),
              (Texts{describe(holiday(2000, 1, 1, "New Year", 2000, 3999, "1")), before[0],
                     before[1], describe(holiday(2025, 12, 31, "Hogmanay"))}));
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(HolidayImport, ATableThatRefusesARowHalfWayKeepsNoneOfThem) {
    ASSERT_EQ(testing::addRow(m_db, holiday(2000, 1, 1, "Kept")), HolidayStore::Insert::Stored);
    ASSERT_EQ(testing::runForeignSql(m_table.file("HOLIDAY.db"),
                                     "CREATE UNIQUE INDEX one_each ON HOLIDAY(DESCRIPTION)"),
              "");
    const auto reopened = testing::openStore(m_table);
    HolidayStore& db = *reopened;
    const std::string path =
        file(event("A", "DTSTART;VALUE=DATE:20250101") + event("B", "DTSTART;VALUE=DATE:20250102") +
             event("A", "DTSTART;VALUE=DATE:20250103"));
    const ical::ImportResult result =
        ical::importHolidays(db, path, {2025, 2025}, ical::DryRun::No);
    EXPECT_TRUE(result.refused());
    EXPECT_FALSE(result.tableChanged());
    EXPECT_EQ(
        result.text().rfind("Nothing was imported: the holiday table refused a definition", 0), 0u)
        << result.text();
    EXPECT_EQ(readAll(db), (Texts{describe(holiday(2000, 1, 1, "Kept"))}));
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->code & 0xFF, SQLITE_CONSTRAINT);
    EXPECT_TRUE(m_boxes.shown().empty()) << "the caller shows the error";
}

TEST_F(HolidayImport, AFileThatIsNoCalendarChangesNothing) {
    ASSERT_EQ(testing::addRow(m_db, holiday(2000, 1, 1, "Kept")), HolidayStore::Insert::Stored);
    const std::string path = m_table.file("notes.ics");
    testing::writeFile(path, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:cut he");
    const ical::ImportResult result =
        ical::importHolidays(m_db, path, ical::YearRange{2025, 2025}, ical::DryRun::No);
    EXPECT_EQ(result.text(), "Nothing was imported: the file ends before its END:VCALENDAR line "
                             "(is it cut short?)\n");
    EXPECT_EQ(readAll(m_db), (Texts{describe(holiday(2000, 1, 1, "Kept"))}));
}

TEST_F(HolidayImport, AHundredThousandEventsGoInAsOneTransaction) {
    std::string body;
    TDate day(1, 1, 2000);
    for (int i = 0; i < 100'000; ++i, day = day + 1)
        body += event("Day " + std::to_string(i),
                      "DTSTART;VALUE=DATE:" +
                          std::to_string(day.year() * 10000 + day.month() * 100 + day.day()));
    const std::string path = file(body);
    const ical::ImportResult result =
        ical::importHolidays(m_db, path, {2000, 2300}, ical::DryRun::No);
    EXPECT_EQ(result.singleAdded, 100'000u) << result.text();
    HolidayCalendar calendar;
    EXPECT_FALSE(calendar.LoadHolidays(m_db));
    EXPECT_EQ(calendar.days().size(), 100'000u);
    EXPECT_EQ(calendar.HolidayDescription(2000, 1, 2), "Day 1");
}

} // namespace
} // namespace quorvel
