#include "DamagedTable.h"
#include "ForeignSql.h"
#include "QuorvelProcess.h"
#include "TempDir.h"
#include "platform/InstanceSemaphore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The real program against a database directory and settings of the test's own.
class HolidaysCli : public ::testing::Test {
protected:
    ProcessOutcome run(std::vector<std::string> args, const std::string& input = "") {
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvel(m_home.path(), std::move(args), input);
    }

    ProcessOutcome holidays(std::vector<std::string> args) {
        args.insert(args.begin(), "holidays");
        return run(std::move(args));
    }

    void add(std::vector<std::string> args) {
        args.insert(args.begin(), "add");
        const ProcessOutcome r = holidays(args);
        ASSERT_EQ(r.status, 0) << r.err;
    }

    TempDir m_home;
    TempDir m_db;
};

TEST_F(HolidaysCli, ARecurringAndASingleDefinitionOnOneDateConflict) {
    add({"--date", "2000-12-25", "--desc", "Xmas", "--recur", "same-date", "--from", "2000",
         "--thru", "2030"});
    const ProcessOutcome second =
        holidays({"add", "--date", "2024-12-25", "--desc", "Christmas Day"});
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.err.find("Holidays conflict"), std::string::npos);

    const ProcessOutcome conflicts = holidays({"conflicts"});
    EXPECT_EQ(conflicts.status, 0) << conflicts.err;
    EXPECT_EQ(conflicts.out, "2024-12-25 already defined as Xmas by base date 2000-12-25 - "
                             "Christmas Day defined by base date 2024-12-25 ignored\n");
}

TEST_F(HolidaysCli, DefinitionsAndMarkedDatesAreListed) {
    add({"--date", "2000-07-04", "--desc", "Fourth", "--recur", "same-date", "--from", "2030",
         "--thru", "1990", "--shift", "1"});
    add({"--date", "2024-12-24"});

    const ProcessOutcome defs = holidays({"defs"});
    EXPECT_EQ(defs.status, 0) << defs.err;
    EXPECT_EQ(defs.out, "Fourth\tYes\t2000/7/4\t1990\t2030\tSame Date\t"
                        "Falls on: Sat, mrk Fri .. Sun, mrk Mon\n"
                        "Unnamed holiday\tNo\t2024/12/24\t\t\t\t\n");

    const ProcessOutcome marked =
        holidays({"marked", "--from", "2021-01-01", "--to", "2020-01-01"});
    EXPECT_EQ(marked.status, 0) << marked.err;
    EXPECT_EQ(marked.out, "2020-07-03\tFourth\n"); // 4 July 2020 was a Saturday
}

TEST_F(HolidaysCli, AnEmptyDirectoryHasNoHolidaysAndIsLeftAlone) {
    for (const char* action : {"defs", "conflicts"}) {
        const ProcessOutcome r = holidays({action});
        EXPECT_EQ(r.status, 0) << action << r.err;
        EXPECT_EQ(r.out, "") << action;
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_db.path()));
}

TEST_F(HolidaysCli, AFeastOnAnotherDateNeedsYes) {
    const std::vector<std::string> goodFriday{"add",     "--date",      "2024-04-01",
                                              "--recur", "good-friday", "--from",
                                              "2020",    "--thru",      "2030"};
    const ProcessOutcome refused = holidays(goodFriday);
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("Selected date is not Good Friday"), std::string::npos);
    EXPECT_EQ(holidays({"defs"}).out, "");

    std::vector<std::string> agreed = goodFriday;
    agreed.push_back("--yes");
    const ProcessOutcome r = holidays(agreed);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(holidays({"defs"}).out,
              "Unnamed holiday\tYes\t2024/3/29\t2020\t2030\tGood Friday\t\n");
    EXPECT_EQ(holidays({"marked", "--from", "2025-01-01", "--to", "2025-12-31"}).out,
              "2025-04-18\tUnnamed holiday\n");
}

TEST_F(HolidaysCli, RefusedEntries) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err; // a part of the message
    } rows[] = {
        {{"add", "--date", "2024-02-30"}, 1, "Invalid Date"},
        {{"add", "--date", "2024-12-25", "--recur", "same-date", "--from", "2020"},
         1,
         "Recurring holidays require entry of 'thru' year"},
        {{"add", "--date", "2024-12-25", "--recur", "same-date", "--from", "2025", "--thru",
          "2030"},
         1,
         "to be within 'from' and 'thru' years"},
        {{"add", "--date", "2022-05-23", "--recur", "victoria-day", "--from", "1952", "--thru",
          "2030"},
         1,
         "Earliest year for marking recurring Victoria Day is 1953"},
        {{"add", "--date", "2019-11-21", "--recur", "same-week-day", "--from", "2000", "--thru",
          "2030", "--last-week"},
         1,
         "not the last such weekday"},
        {{"add", "--date", "2024-12-25", "--desc", std::string(41, 'x')}, 1, "at most 40"},
        {{"add", "--date", "2024-12-25", "--from", "2000"}, 2, "need --recur"},
        {{"add", "--date", "2024-12-25", "--recur", "sometimes"}, 2, "unknown --recur rule"},
        {{"add", "--date", "2024-12-25", "--recur", "easter", "--shift", "1"}, 2, "--shift"},
        {{"remove", "--date", "2024-12-25"}, 1, "is not a marked holiday"},
        {{"frobnicate"}, 2, "unknown command 'holidays frobnicate'"},
    };
    for (const auto& row : rows) {
        const ProcessOutcome r = holidays(row.args);
        EXPECT_EQ(r.status, row.status) << row.args[1] << " " << r.err;
        EXPECT_NE(r.err.find(row.err), std::string::npos) << r.err;
    }
    EXPECT_EQ(holidays({"defs"}).out, "");
}

TEST_F(HolidaysCli, RemovingARecurringHolidayNeedsYes) {
    add({"--date", "2021-05-31", "--desc", "Memorial", "--recur", "same-week-day", "--from", "2020",
         "--thru", "2025"});
    add({"--date", "2024-12-24", "--desc", "Eve"});

    const ProcessOutcome refused = holidays({"remove", "--date", "2022-05-30"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("This holiday is recurring - all occurrences will be unmarked"),
              std::string::npos);

    const ProcessOutcome removed = holidays({"remove", "--date", "2022-05-30", "--yes"});
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(holidays({"marked", "--from", "2020-01-01", "--to", "2025-12-31"}).out,
              "2024-12-24\tEve\n");

    const ProcessOutcome single = holidays({"remove", "--date", "2024-12-24"});
    EXPECT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(holidays({"defs"}).out, "");
}

TEST_F(HolidaysCli, ChangesAreRefusedWhileAnotherInstanceRuns) {
    const std::string runtime = (m_home.path() / "runtime").string();
    setenv("QUORVEL_RUNTIME_DIR", runtime.c_str(), 1);
    // this test process stands for a running window on the same table
    InstanceSemaphore other(InstanceSemaphore::nameFor(m_db.path()));
    ASSERT_TRUE(other.tryAcquire());

    const ProcessOutcome r = holidays({"add", "--date", "2024-12-25"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Only one instance of Quorvel can be running to mark/unmark holidays"),
              std::string::npos);
    unsetenv("QUORVEL_RUNTIME_DIR");
    EXPECT_EQ(holidays({"defs"}).out, "");
}

// Two scripts adding the same date at once: at most one may say it stored its definition,
// and whichever says so finds its own description stored.
TEST_F(HolidaysCli, RacingWritersNeverBothSucceedAndEverySuccessIsStored) {
    constexpr int Pairs = 300;
    const auto dateOf = [](int pair) { return std::to_string(2000 + pair) + "-05-05"; };
    constexpr int PairsAtOnce = 2;
    std::vector<std::pair<ProcessOutcome, ProcessOutcome>> outcomes;
    for (int first = 0; first < Pairs; first += PairsAtOnce) {
        std::vector<std::pair<StartedQuorvel, StartedQuorvel>> started;
        for (int pair = first; pair < first + PairsAtOnce; ++pair) {
            const auto start = [&](const std::string& who) {
                return startQuorvel(m_home.path(),
                                    {"holidays", "add", "--date", dateOf(pair), "--desc",
                                     who + std::to_string(pair), "--db-dir", m_db.path().string()},
                                    "", {}, who + std::to_string(pair));
            };
            started.emplace_back(start("A"), start("B"));
        }
        for (const auto& [a, b] : started)
            outcomes.emplace_back(finish(a), finish(b));
    }

    const std::string defs = holidays({"defs"}).out;
    for (int pair = 0; pair < Pairs; ++pair) {
        const auto& [a, b] = outcomes[static_cast<std::size_t>(pair)];
        EXPECT_TRUE(a.status == 0 || a.status == 1) << a.err;
        EXPECT_TRUE(b.status == 0 || b.status == 1) << b.err;
        EXPECT_FALSE(a.status == 0 && b.status == 0) << "both stored " << dateOf(pair);
        for (const auto& [outcome, who] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
            const std::string row =
                who + std::to_string(pair) + "\tNo\t" + std::to_string(2000 + pair) + "/5/5\t";
            if (outcome->status == 0) {
                EXPECT_NE(defs.find(row), std::string::npos) << "lost: " << row;
            }
        }
    }
}

TEST_F(HolidaysCli, CalculationsHonourTheTableAndTheStoredCriteria) {
    add({"--date", "2000-01-17", "--desc", "Monday off"});
    const ProcessOutcome setDays =
        runQuorvel(m_home.path(), {"settings", "set", "count.days", "1111100"});
    ASSERT_EQ(setDays.status, 0) << setDays.err;

    const ProcessOutcome stored = run({"count", "--from", "2000-01-07", "--to", "2000-01-10"});
    EXPECT_EQ(stored.status, 0) << stored.err;
    EXPECT_EQ(stored.out, "1\n3 Days\n");

    const ProcessOutcome withHoliday =
        run({"calc", "--start", "2000-01-14", "--plus", "1", "--unit", "days", "--hol", "0"});
    EXPECT_EQ(withHoliday.status, 0) << withHoliday.err;
    EXPECT_EQ(withHoliday.out, "2000-01-18\n");
}

TEST_F(HolidaysCli, ACautionSwitchedOffInTheSettingsStaysQuiet) {
    const std::vector<std::string> monthEnd{"calc", "--start", "2001-01-31", "--plus",
                                            "1",    "--unit",  "months"};
    const ProcessOutcome shown = run(monthEnd);
    EXPECT_EQ(shown.out, "2001-02-28\n");
    EXPECT_NE(shown.err.find("note: Calculation by months/years resulted in non-existent date"),
              std::string::npos);

    ASSERT_EQ(runQuorvel(m_home.path(), {"settings", "set", "tips.calc2", "off"}).status, 0);
    const ProcessOutcome quiet = run(monthEnd);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out, "2001-02-28\n");
    EXPECT_EQ(quiet.err, "");
}

TEST_F(HolidaysCli, AnUnreadableTableRefusesInsteadOfAnsweringWithoutHolidays) {
    std::ofstream(m_db.file("HOLIDAY.db"), std::ios::binary) << "not a database at all, really";
    const ProcessOutcome r = run({"count", "--from", "2000-01-01", "--to", "2000-01-31"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Unable to open HolidayDB"), std::string::npos) << r.err;
}

// A key that is not an integer: every reader reports the row and ends, none answers
// without it.
TEST_F(HolidaysCli, ADamagedRowIsReportedAndEveryReaderEnds) {
    add({"--date", "2024-01-01", "--desc", "A"});
    add({"--date", "2024-02-01", "--desc", "B"});
    ASSERT_EQ(runForeignSql(m_db.file("HOLIDAY.db"),
                            "INSERT INTO HOLIDAY VALUES ('1', 2024, 1, 1.5, 'Bad', 0, 0, '', '')"),
              "");
    const std::vector<std::vector<std::string>> readers = {
        {"holidays", "defs"},
        {"holidays", "marked", "--from", "2024-01-01", "--to", "2024-12-31"},
        {"count", "--from", "2024-01-01", "--to", "2024-03-01"},
        {"holidays", "add", "--date", "2024-03-01"},
    };
    for (const auto& reader : readers) {
        const ProcessOutcome r = run(reader);
        EXPECT_EQ(r.status, 1) << reader[1];
        EXPECT_NE(r.err.find("ERROR Damaged row"), std::string::npos) << reader[1] << r.err;
        EXPECT_NE(r.err.find("TYPE '1', YEAR 2024, MONTH 1, DAY 1.5"), std::string::npos)
            << reader[1];
    }
}

// Every file in `dir` with its bytes: what a command that only reads must leave as it was.
std::map<std::string, std::string> folderContents(const std::filesystem::path& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        contents[entry.path().filename().string()] = slurp(entry.path().string());
    return contents;
}

// A HOLIDAY.db that is empty or another program's: reading commands and dry runs find no
// holidays in it and change nothing, neither the file nor the folder.
TEST_F(HolidaysCli, ReadingCommandsLeaveAnEmptyOrForeignFileAndItsFolderAsTheyWere) {
    const std::string file = m_db.file("HOLIDAY.db");
    const std::string ics = m_home.file("import.ics");
    std::ofstream(ics) << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\n"
                          "DTSTART;VALUE=DATE:20240704\r\nSUMMARY:Fourth\r\nEND:VEVENT\r\n"
                          "END:VCALENDAR\r\n";
    const std::vector<std::vector<std::string>> readers = {
        {"holidays", "defs"},
        {"holidays", "marked", "--from", "2024-01-01", "--to", "2024-12-31"},
        {"holidays", "conflicts"},
        {"calc", "--start", "2024-01-01", "--plus", "3", "--unit", "days"},
        {"count", "--from", "2024-01-01", "--to", "2024-01-31"},
        {"holidays", "import", "--ics", ics, "--dry-run"},
        {"holidays", "preset", "us-federal", "--from", "2024", "--thru", "2024", "--dry-run"},
        {"holidays", "export", "--ics", m_home.file("export.ics"), "--from", "2024", "--thru",
         "2024"},
    };
    const std::pair<const char*, const char*> files[] = {
        {"an empty file", ""},
        {"another program's database", "CREATE TABLE notes (text); INSERT INTO notes VALUES ('x')"},
        {"another program's WAL database", "PRAGMA journal_mode = WAL; CREATE TABLE notes (text)"},
    };
    for (const auto& [kind, sql] : files) {
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary).close();
        if (*sql) {
            ASSERT_EQ(runForeignSql(file, sql), "") << kind;
        }
        const auto before = folderContents(m_db.path());
        for (const auto& reader : readers) {
            const ProcessOutcome r = run(reader);
            EXPECT_EQ(r.status, 0) << kind << ": " << reader[1] << " " << r.err;
            EXPECT_TRUE(folderContents(m_db.path()) == before) << kind << ": " << reader[1];
        }
    }
}

// Rows out of key order on one page: refused at every open with the engine's reason, never
// read in part, and the file is left as it was.
TEST_F(HolidaysCli, ADamagedTableIsRefusedAndLeftAsItWas) {
    add({"--date", "2024-12-24"}); // the table as the program makes it
    ASSERT_EQ(runForeignSql(m_db.file("HOLIDAY.db"),
                            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                            "WHERE i < 300) INSERT INTO HOLIDAY SELECT '1', 1800 + i, 5, 5, "
                            "'A holiday with a long name', 0, 0, '', '' FROM n"),
              "");
    ASSERT_TRUE(swapCellsOfALeafPage(m_db.file("HOLIDAY.db")));
    const std::string before = slurp(m_db.file("HOLIDAY.db"));
    const std::vector<std::vector<std::string>> commands = {
        {"holidays", "defs"},
        {"count", "--from", "1900-01-01", "--to", "1900-12-31"},
        {"holidays", "add", "--date", "2024-12-24"},
    };
    for (const auto& command : commands) {
        const ProcessOutcome r = run(command);
        EXPECT_EQ(r.status, 1) << command[1];
        EXPECT_EQ(r.out, "") << command[1];
        // The table exists: its open failed, nothing was to be created.
        EXPECT_NE(r.err.find(m_db.file("HOLIDAY.db") + ": database disk image is malformed\n"
                                                       "Unable to open HolidayDB"),
                  std::string::npos)
            << command[1] << r.err;
        EXPECT_EQ(r.err.find("Create failed"), std::string::npos) << command[1] << r.err;
        EXPECT_TRUE(slurp(m_db.file("HOLIDAY.db")) == before) << command[1];
    }
}

// A table made by someone else, as a colleague's file or a download: what it holds of its own
// never runs, and one that is not a plain table is refused without being changed.
TEST_F(HolidaysCli, ATableFromSomeoneElseRunsNothingOfItsOwn) {
    add({"--date", "2001-12-24", "--desc", "X1"});
    const std::string file = m_db.file("HOLIDAY.db");
    ASSERT_EQ(runForeignSql(file, "CREATE TRIGGER t AFTER INSERT ON HOLIDAY "
                                  "BEGIN DELETE FROM HOLIDAY; END"),
              "");
    add({"--date", "2001-12-25", "--desc", "X2"});
    const ProcessOutcome defs = holidays({"defs"});
    EXPECT_EQ(defs.out, "X1\tNo\t2001/12/24\t\t\t\t\nX2\tNo\t2001/12/25\t\t\t\t\n");

    std::filesystem::remove(file);
    ASSERT_EQ(
        runForeignSql(file, "CREATE TABLE rows (x); CREATE VIEW HOLIDAY AS SELECT * FROM rows"),
        "");
    const std::string before = slurp(file);
    const ProcessOutcome refused = holidays({"add", "--date", "2001-12-26"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("Unable to open HolidayDB"), std::string::npos) << refused.err;
    EXPECT_TRUE(slurp(file) == before);
}

} // namespace
} // namespace quorvel::testing
