#include "QuorvelProcess.h"
#include "TempDir.h"
#include "platform/InstanceSemaphore.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The real program with the sets shipped beside it, on a database directory of the test's own.
class PresetCli : public ::testing::Test {
protected:
    ProcessOutcome holidays(std::vector<std::string> args,
                            const std::map<std::string, std::string>& environment = {}) {
        args.insert(args.begin(), "holidays");
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvel(m_home.path(), std::move(args), "", environment);
    }

    TempDir m_home;
    TempDir m_db;
};

TEST_F(PresetCli, UsFederalFrom2020Thru2035MarksTheHolidaysOnTheirObservedDays) {
    const ProcessOutcome added =
        holidays({"preset", "us-federal", "--from", "2020", "--thru", "2035"});
    ASSERT_EQ(added.status, 0) << added.err;
    const auto report = linesOf(added.out);
    ASSERT_EQ(report.size(), 12u) << added.out;
    EXPECT_EQ(report[0], "added\tNew Year's Day\tYes\t2020/1/1\t2020\t2035\tSame Date\t"
                         "Falls on: Sat, mrk Fri .. Sun, mrk Mon");
    EXPECT_EQ(report[11], "us-federal 2020-2035: 11 definitions added, 0 already defined, "
                          "0 conflicts");

    const auto marked =
        linesOf(holidays({"marked", "--from", "2020-01-01", "--to", "2035-12-31"}).out);
    EXPECT_EQ(marked.size(), 16u * 11u - 1u); // Juneteenth from 2021
    for (const char* day :
         {"2020-07-03\tIndependence Day", "2021-07-05\tIndependence Day",
          "2021-12-31\tNew Year's Day", "2021-06-18\tJuneteenth National Independence Day",
          "2035-11-22\tThanksgiving Day"})
        EXPECT_TRUE(holds(marked, day)) << day;
    EXPECT_FALSE(holds(marked, "2020-07-04\tIndependence Day"));
    EXPECT_FALSE(holds(marked, "2022-01-01\tNew Year's Day"));
    EXPECT_EQ(holidays({"conflicts"}).out, "");

    const ProcessOutcome again =
        holidays({"preset", "us-federal", "--from", "2035", "--thru", "2020"});
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(linesOf(again.out).back(),
              "us-federal 2020-2035: 0 definitions added, 11 already defined, 0 conflicts");
    EXPECT_EQ(linesOf(holidays({"defs"}).out).size(), 11u);
}

TEST_F(PresetCli, ADryRunWritesNothing) {
    const ProcessOutcome dry =
        holidays({"preset", "canada-federal", "--from", "2024", "--thru", "2025", "--dry-run"});
    ASSERT_EQ(dry.status, 0) << dry.err;
    const auto report = linesOf(dry.out);
    EXPECT_TRUE(holds(report, "would add\tEaster Monday\tNo\t2025/4/21\t\t\t\t"));
    // Four recurring definitions; Easter Monday and the holidays observed on the next working
    // day a single holiday each year.
    EXPECT_EQ(report.back(), "canada-federal 2024-2025: 18 definitions would be added, "
                             "0 already defined, 0 conflicts");
    EXPECT_TRUE(std::filesystem::is_empty(m_db.path()));
}

TEST_F(PresetCli, TheSetsAreListedWithTheirHolidays) {
    const ProcessOutcome list = holidays({"presets"});
    ASSERT_EQ(list.status, 0) << list.err;
    const auto lines = linesOf(list.out);
    EXPECT_TRUE(holds(lines, "canada-federal  Federal holidays of Canada"));
    EXPECT_TRUE(holds(lines, "    1868-3999  Easter Monday"));
    EXPECT_TRUE(holds(lines, "us-federal  Federal holidays of the United States"));
    EXPECT_TRUE(holds(lines, "    2021-3999  Juneteenth National Independence Day"));
    // Each set says where it applies and the years it covers.
    EXPECT_TRUE(holds(lines, "de-by  Public holidays of Bavaria, Germany"));
    EXPECT_TRUE(holds(lines, "  Germany, Bavaria: 1991-3999"));
    EXPECT_TRUE(holds(lines, "  United Kingdom, Scotland: 1978-3999"));
}

TEST_F(PresetCli, WithoutYearsTheSetIsAddedForThisYearAndTheTenAfter) {
    const ProcessOutcome added =
        holidays({"preset", "us-federal"}, {{"QUORVEL_TODAY", "2030-06-01"}});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(linesOf(added.out).back(),
              "us-federal 2030-2040: 11 definitions added, 0 already defined, 0 conflicts");
}

TEST_F(PresetCli, RefusalsChangeNothing) {
    // clang-format off
    const struct { std::vector<std::string> args; int status; const char* message; } cases[] = {
        {{"preset", "mars-federal"},           1, "Nothing was added: no holiday set is called 'mars-federal'"},
        {{"preset", "../res/presets/us-federal"}, 1, "no holiday set is called"},
        {{"preset", "us-federal", "--from", "1700", "--thru", "2000"}, 1, "Valid years are 1752 thru 3999"},
        {{"preset", "us-federal", "--from", "2020"}, 2, "--from and --thru go together"},
        {{"preset", "us-federal", "--from", "20x0", "--thru", "2020"}, 2, "years of up to four digits"},
        {{"preset"},                           2, "preset needs the name of a set"},
        {{"presets", "extra"},                 2, "unexpected argument 'extra'"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const ProcessOutcome r = holidays(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_db.path()));

    const std::string runtime = (m_home.path() / "runtime").string();
    setenv("QUORVEL_RUNTIME_DIR", runtime.c_str(), 1);
    // this test process stands for a running window on the same table
    InstanceSemaphore other(InstanceSemaphore::nameFor(m_db.path()));
    ASSERT_TRUE(other.tryAcquire());
    const ProcessOutcome r = holidays({"preset", "us-federal"});
    unsetenv("QUORVEL_RUNTIME_DIR");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Only one instance of Quorvel can be running to mark/unmark holidays"),
              std::string::npos);
    EXPECT_EQ(holidays({"defs"}).out, "");
}

} // namespace
} // namespace quorvel::testing
