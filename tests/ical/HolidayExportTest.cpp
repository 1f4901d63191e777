#include "ical/HolidayExport.h"

#include "IcsTestSupport.h"
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "ical/HolidayImport.h"

#include <gtest/gtest.h>
#include <sstream>

namespace quorvel {
namespace {

using testing::holiday;

HolidayCalendar loaded(HolidayStore& db) {
    HolidayCalendar calendar;
    EXPECT_FALSE(calendar.LoadHolidays(db));
    return calendar;
}

std::string icsOf(const HolidayCalendar& calendar, ical::YearRange years) {
    std::ostringstream out;
    ical::writeIcs(calendar, years, 1'735'689'600, out); // 2025-01-01 00:00 UTC
    return out.str();
}

// The events of an export as "date summary" lines, UID and stamp aside.
std::vector<std::string> eventsOf(const std::string& ics) {
    std::vector<std::string> events;
    std::istringstream in(ics);
    std::string line, date;
    while (std::getline(in, line)) {
        if (line.rfind("DTSTART;VALUE=DATE:", 0) == 0)
            date = line.substr(19, 8);
        else if (line.rfind("SUMMARY:", 0) == 0)
            events.push_back(date + " " + line.substr(8, line.size() - 9));
    }
    return events;
}

TEST(HolidayExport, WritesTheMarkedDatesAsAllDayEvents) {
    testing::TableDir t;
    const auto store = testing::openStore(t);
    HolidayStore& db = *store;
    // Shifted off the weekend (4 July 2020 a Saturday, 2021 a Sunday), keeping its date against
    // a single holiday read later, and a holiday outside the years.
    ASSERT_EQ(testing::addRow(db, holiday(2000, 7, 4, "Fourth", 1990, 2030, "1", "1")),
              HolidayStore::Insert::Stored);
    ASSERT_EQ(testing::addRow(db, holiday(2020, 7, 3, "Long weekend")),
              HolidayStore::Insert::Stored);
    ASSERT_EQ(testing::addRow(db, holiday(2024, 12, 24, "Eve")), HolidayStore::Insert::Stored);

    const std::string ics = icsOf(loaded(db), {2020, 2021});
    EXPECT_EQ(ics, "BEGIN:VCALENDAR\r\n"
                   "VERSION:2.0\r\n"
                   "PRODID:-//Quorvel//Quorvel 2.5 holidays//EN\r\n"
                   "CALSCALE:GREGORIAN\r\n"
                   "METHOD:PUBLISH\r\n"
                   "X-WR-CALNAME:Quorvel holidays\r\n"
                   "BEGIN:VEVENT\r\n"
                   "UID:20200703-20000704@quorvel\r\n"
                   "DTSTAMP:20250101T000000Z\r\n"
                   "DTSTART;VALUE=DATE:20200703\r\n"
                   "DTEND;VALUE=DATE:20200704\r\n"
                   "SUMMARY:Fourth\r\n"
                   "TRANSP:TRANSPARENT\r\n"
                   "END:VEVENT\r\n"
                   "BEGIN:VEVENT\r\n"
                   "UID:20210705-20000704@quorvel\r\n"
                   "DTSTAMP:20250101T000000Z\r\n"
                   "DTSTART;VALUE=DATE:20210705\r\n"
                   "DTEND;VALUE=DATE:20210706\r\n"
                   "SUMMARY:Fourth\r\n"
                   "TRANSP:TRANSPARENT\r\n"
                   "END:VEVENT\r\n"
                   "END:VCALENDAR\r\n");
}

TEST(HolidayExport, ReadsBackIntoAnEmptyTableWithTheSameDatesAndDescriptions) {
    testing::ScriptedMessageBox boxes;
    testing::TableDir first;
    const auto store = testing::openStore(first);
    HolidayStore& db = *store;
    for (const HolidayRow& row :
         {holiday(2000, 12, 25, "Xmas; \"quoted\", with commas", 2000, 2030, "1"),
          holiday(2019, 11, 28, "Thanksgiving", 2000, 2040, "2"),
          holiday(2024, 3, 29, "Good Friday", 1990, 2035, "3"),
          holiday(2022, 1, 1, "New Year", 2021, 2023, "1", "2"),
          holiday(2025, 6, 9, "Caf\xC3\xA9 day")})
        ASSERT_EQ(testing::addRow(db, row), HolidayStore::Insert::Stored);
    const ical::YearRange years{2021, 2026};
    const std::string exported = first.file("out.ics");
    const ical::ExportResult written = ical::exportHolidays(loaded(db), exported, years);
    ASSERT_TRUE(written.ok) << written.problem;
    EXPECT_EQ(written.text(), "Exported " + std::to_string(written.events) +
                                  " holidays of 2021-2026 to '" + exported + "'\n");

    testing::TableDir second;
    const auto emptyStore = testing::openStore(second);
    HolidayStore& empty = *emptyStore;
    const ical::ImportResult read = ical::importHolidays(empty, exported, years, ical::DryRun::No);
    EXPECT_EQ(read.singleAdded, written.events) << read.text();
    EXPECT_EQ(eventsOf(icsOf(loaded(empty), years)), eventsOf(testing::readFileText(exported)));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(HolidayExport, AFileThatCannotBeWrittenIsLeftAsItWas) {
    testing::TableDir t;
    const auto store = testing::openStore(t);
    HolidayStore& db = *store;
    const HolidayCalendar calendar = loaded(db);
    const ical::ExportResult missing =
        ical::exportHolidays(calendar, t.file("no/such/folder.ics"), {2025, 2025});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.text(), "Nothing was exported: '" + t.file("no/such/folder.ics") +
                                  "' cannot be written: No such file or directory\n");

    const std::string kept = t.file("kept.ics");
    testing::writeFile(kept, "old");
    ASSERT_TRUE(ical::exportHolidays(calendar, kept, {2025, 2025}).ok);
    EXPECT_EQ(eventsOf(testing::readFileText(kept)), std::vector<std::string>{});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.dir.path()),
                            std::filesystem::directory_iterator()),
              4); // the table, its lock file, WAL files aside: nothing half-written is left
}

} // namespace
} // namespace quorvel
