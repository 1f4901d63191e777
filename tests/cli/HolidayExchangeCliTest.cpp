#include "ForeignSql.h"
#include "Python.h"
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The real program on a holiday table of the test's own, exchanging iCalendar files.
class HolidayExchangeCli : public ::testing::Test {
protected:
    ProcessOutcome holidays(std::vector<std::string> args, const TempDir& db) {
        args.insert(args.begin(), "holidays");
        args.push_back("--db-dir");
        args.push_back(db.path().string());
        return runQuorvel(m_home.path(), std::move(args));
    }
    ProcessOutcome holidays(std::vector<std::string> args) {
        return holidays(std::move(args), m_db);
    }
    void add(std::vector<std::string> args) {
        args.insert(args.begin(), "add");
        const ProcessOutcome r = holidays(args);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    void addSome() {
        add({"--date", "2000-12-25", "--desc", "Xmas", "--recur", "same-date", "--from", "2000",
             "--thru", "2030"});
        add({"--date", "2024-07-04", "--desc", "Independence Day", "--recur", "same-date", "--from",
             "1990", "--thru", "2030", "--shift", "1"});
        add({"--date", "2019-11-28", "--desc", "Thanksgiving", "--recur", "same-week-day", "--from",
             "2000", "--thru", "2040"});
        add({"--date", "2024-03-29", "--desc", "Good Friday", "--recur", "good-friday", "--from",
             "1990", "--thru", "2035"});
        add({"--date", "2025-06-09", "--desc", "Caf\xC3\xA9 day"});
    }
    std::string marked(const TempDir& db) {
        const ProcessOutcome r =
            holidays({"marked", "--from", "2024-01-01", "--to", "2027-12-31"}, db);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    }

    TempDir m_home;
    TempDir m_db;
    TempDir m_files;
};

// Control characters in a summary would ring, move the cursor or recolour the terminal of
// whoever lists the holidays, and a TAB would add a column: they come in as spaces, and one
// stored otherwise is shown escaped.
TEST_F(HolidayExchangeCli, ControlCharactersNeverReachTheTableOrTheTerminal) {
    const std::string ics = m_files.file("controls.ics");
    std::ofstream(ics, std::ios::binary)
        << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:1\r\n"
           "DTSTART;VALUE=DATE:20240704\r\nSUMMARY:bell\aesc\x1b[31mred\ttab\r\nEND:VEVENT\r\n"
           "END:VCALENDAR\r\n";
    const ProcessOutcome imported =
        holidays({"import", "--ics", ics, "--from", "2024", "--thru", "2024"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(holidays({"defs"}).out, "bell esc [31mred tab\tNo\t2024/7/4\t\t\t\t\n");

    ASSERT_EQ(
        runForeignSql(m_db.file("HOLIDAY.db"),
                      "UPDATE HOLIDAY SET DESCRIPTION = 'bell' || char(7) || char(27) || '[0m'"),
        "");
    EXPECT_EQ(holidays({"defs"}).out, "bell\\x07\\x1B[0m\tNo\t2024/7/4\t\t\t\t\n");
    EXPECT_EQ(marked(m_db), "2024-07-04\tbell\\x07\\x1B[0m\n");
    EXPECT_NE(holidays({"add", "--date", "2024-12-24", "--desc", "a\ab"}).status, 0);
}

TEST_F(HolidayExchangeCli, AnExportReadsBackIntoAnIcalendarLibraryAndIntoAnEmptyTable) {
    addSome();
    const std::string first = m_files.file("first.ics");
    const ProcessOutcome exported =
        holidays({"export", "--ics", first, "--from", "2024", "--thru", "2027"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "Exported 17 holidays of 2024-2027 to '" + first + "'\n");

    // Python's icalendar reads it as the calendars show the dates: "2024-03-29\tGood Friday".
    const std::string script = m_files.file("read.py");
    std::ofstream(script) << "import sys, icalendar\n"
                             "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                             "for e in cal.walk('VEVENT'):\n"
                             "    print(e.decoded('dtstart').isoformat() + '\\t' + "
                             "str(e.get('summary')))\n";
    const PythonOutcome read = runPython(script + " " + first);
    ASSERT_EQ(read.status, 0) << read.output;
    EXPECT_EQ(read.output, marked(m_db));

    TempDir empty;
    const ProcessOutcome imported =
        holidays({"import", "--ics", first, "--from", "2024", "--thru", "2027"}, empty);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out,
              "Imported '" + first + "': 17 definitions added (0 recurring, 17 single)\n");
    EXPECT_EQ(marked(empty), marked(m_db));

    const std::string second = m_files.file("second.ics");
    ASSERT_EQ(
        holidays({"export", "--ics", second, "--from", "2024", "--thru", "2027"}, empty).status, 0);
    EXPECT_EQ(runPython(script + " " + second).output, read.output);
}

TEST_F(HolidayExchangeCli, ACalendarProgramsExportShowsInTheCalendars) {
    const std::string file = std::string(QUORVEL_ICS_DATA) + "/outlook-shaped.ics";
    const ProcessOutcome dry =
        holidays({"import", "--ics", file, "--from", "2025", "--thru", "2025", "--dry-run"});
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_TRUE(std::filesystem::is_empty(m_db.path())); // a dry run makes no table

    const ProcessOutcome r =
        holidays({"import", "--ics", file, "--from", "2025", "--thru", "2025"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Imported '" + file +
                         "': 3 definitions added (3 recurring, 0 single)\n"
                         "Skipped 1 event:\n"
                         "  not all-day (1): Dentist\n");
    const ProcessOutcome shown = holidays({"marked", "--from", "2026-01-01", "--to", "2026-12-31"});
    EXPECT_EQ(shown.out, "2026-05-25\tMemorial Day\n"
                         "2026-11-26\tThanksgiving Day\n"
                         "2026-12-25\tChristmas Day\n");
}

TEST_F(HolidayExchangeCli, ABadFileChangesNothing) {
    add({"--date", "2024-12-24", "--desc", "Eve"});
    const std::string table = m_db.file("HOLIDAY.db");
    const std::string before = slurp(table);
    const std::string defs = holidays({"defs"}).out;
    const std::string cut = m_files.file("cut.ics");
    std::ofstream(cut, std::ios::binary) << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n"
                                            "DTSTART;VALUE=DATE:20250101\r\nSUMM";
    const std::string missing = m_files.file("missing.ics");
    const std::vector<std::pair<std::string, std::string>> files = {
        {cut, "the file ends before its END:VCALENDAR line (is it cut short?)"},
        {missing, "'" + missing + "' cannot be read: No such file or directory"},
        {table, "the file holds NUL bytes, so it is no iCalendar text"}, // an SQLite file
    };
    for (const auto& [file, problem] : files) {
        const ProcessOutcome r = holidays({"import", "--ics", file});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "quorvel: Nothing was imported: " + problem + "\n");
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(slurp(table), before);
    EXPECT_EQ(holidays({"defs"}).out, defs);

    TempDir none;
    EXPECT_EQ(holidays({"import", "--ics", cut}, none).status, 1);
    EXPECT_TRUE(std::filesystem::is_empty(none.path())); // no table made for a bad file
}

TEST_F(HolidayExchangeCli, YearsAreCheckedAsForMarking) {
    // clang-format off
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"export", "--ics", "x.ics", "--from", "2024"}, 2},
        {{"export", "--ics", "x.ics", "--from", "24", "--thru", "2030"}, 1}, // a year, but out of range
        {{"export", "--ics", "x.ics", "--from", "20x4", "--thru", "2030"}, 2},
        {{"export", "--ics", "x.ics", "--from", "1700", "--thru", "2030"}, 1},
        {{"import", "--from", "2024", "--thru", "2030"}, 2},
        {{"import", "--ics", "x.ics", "--json"}, 2},
    };
    // clang-format on
    for (const auto& [args, status] : cases)
        EXPECT_EQ(holidays(args).status, status) << args[0] << " " << args.back();
}

// An export through a symbolic link writes the file it names, whole; a target that is no
// regular file is refused and left alone; `-` is standard output and, to import, standard input.
TEST_F(HolidayExchangeCli, FilesAreWrittenThroughLinksWholeAndDashIsTheStandardStream) {
    namespace fs = std::filesystem;
    addSome();
    const fs::path target = m_files.path() / "calendar.ics";
    const fs::path link = m_files.path() / "link.ics";
    std::ofstream(target) << "old";
    fs::create_symlink(target, link);
    ProcessOutcome r =
        holidays({"export", "--ics", link.string(), "--from", "2024", "--thru", "2025"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(slurp(target.string()).rfind("BEGIN:VCALENDAR", 0), 0u);
    const std::string exported = slurp(target.string());

    const fs::path folder = m_files.path() / "folder.ics";
    fs::create_directory(folder);
    const fs::path toFolder = m_files.path() / "to-folder.ics";
    fs::create_symlink(folder, toFolder);
    for (const fs::path& refused : {folder, toFolder}) {
        r = holidays({"export", "--ics", refused.string()});
        EXPECT_EQ(r.status, 1) << refused;
        EXPECT_NE(r.err.find("it is not a regular file"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));

    r = holidays({"export", "--ics", "-", "--from", "2024", "--thru", "2025"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 15), "BEGIN:VCALENDAR");
    EXPECT_EQ(r.out.size(), exported.size());
    EXPECT_FALSE(fs::exists(m_home.path() / "-"));

    for (const char* standardInput : {"-", "/dev/stdin"}) {
        const TempDir other;
        std::vector<std::string> args = {
            "holidays", "import", "--ics", standardInput, "--from",
            "2024",     "--thru", "2025",  "--db-dir",    other.path().string()};
        r = runQuorvel(m_home.path(), args, exported);
        EXPECT_EQ(r.status, 0) << standardInput << r.err;
        const std::vector<std::string> range = {"marked", "--from", "2024-01-01", "--to",
                                                "2025-12-31"};
        EXPECT_EQ(holidays(range, other).out, holidays(range).out) << standardInput;
    }
}

} // namespace
} // namespace quorvel::testing
