#include "Python.h"
#include "QuorvelProcess.h"
#include "TempDir.h"
#include "date/IsoDate.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

class RollCli : public ::testing::Test {
protected:
    ProcessOutcome run(std::vector<std::string> args, const std::string& input = "") {
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvel(m_home.path(), std::move(args), input);
    }

    TempDir m_home;
    TempDir m_db;
};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> calc(const char* start, const char* amount, const char* unit,
                              const char* days, const char* roll,
                              std::vector<std::string> more = {}) {
    std::vector<std::string> args{
        "calc",     "--start", start, amount[0] == '-' ? "--minus" : "--plus",
        amount + 1, "--unit",  unit,  "--days",
        days,       "--roll",  roll};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST_F(RollCli, RollsTheResultToAWorkingDay) {
    const std::vector<std::string> christmas{"--hol", "0", "--holiday", "2026-12-25"};
    struct Row {
        std::vector<std::string> args;
        const char* answer;
    };
    // clang-format off
    const Row rows[] = {
        // Friday 25 December 2026, a holiday that does not count, then the weekend.
        {calc("2026-11-25", "+1", "months", "1111100", "following", christmas),          "2026-12-28"},
        {calc("2026-11-25", "+1", "months", "1111100", "preceding", christmas),          "2026-12-24"},
        // Holidays that count are working days.
        {calc("2026-11-25", "+1", "months", "1111100", "following",
              {"--hol", "1", "--holiday", "2026-12-25"}),                                "2026-12-25"},
        // Saturday 31 January 2026: following leaves the month, so modified-following goes back.
        {calc("2026-01-24", "+1", "weeks", "1111100", "modified-following"),             "2026-01-30"},
        {calc("2026-01-24", "+1", "weeks", "1111100", "following"),                      "2026-02-02"},
        // Sunday 1 March 2026: preceding leaves the month, so modified-preceding goes forward.
        {calc("2026-02-22", "+1", "weeks", "1111100", "modified-preceding"),             "2026-03-02"},
        {calc("2026-02-22", "+1", "weeks", "1111100", "preceding"),                      "2026-02-27"},
        // A subtraction rolls too: Saturday 2 August 2025 and Sunday 4 August 2024.
        {calc("2026-08-02", "-1", "years", "1111100", "following"),                      "2025-08-04"},
        {calc("2025-08-04", "-1", "years", "1111100", "preceding"),                      "2024-08-02"},
        // A working day stays.
        {calc("2026-08-03", "-1", "days", "1111111", "preceding"),                       "2026-08-02"},
    };
    // clang-format on
    for (const Row& row : rows) {
        const ProcessOutcome r = run(row.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string(row.answer) + "\n") << row.args[1] << " " << row.args[4];
    }
}

TEST_F(RollCli, ExplainsAndReportsWhatWasRolledOver) {
    const std::vector<std::string> query =
        calc("2026-11-25", "+1", "months", "1111100", "following",
             {"--hol", "0", "--holiday", "2026-12-25"});
    ProcessOutcome r = run(with(query, {"--explain"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2026-12-28\n"
                     "Rolled to the following working day (following): 2026-12-25 to 2026-12-28, "
                     "over 3 days:\n"
                     "  2026-12-25 Friday     holiday: given with --holiday\n"
                     "  2026-12-26 Saturday   weekday not counted\n"
                     "  2026-12-27 Sunday     weekday not counted\n");

    r = run(with(query, {"--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string file = m_home.file("answer.json");
    std::ofstream(file, std::ios::binary) << r.out;
    const std::string check = "-c \"import json,sys\n"
                              "d = json.load(open(sys.argv[1]))\n"
                              "assert d['answer'] == '2026-12-28', d\n"
                              "assert d['before_roll'] == '2026-12-25', d\n"
                              "assert d['roll']['convention'] == 'following', d\n"
                              "days = [x['date'] for x in d['roll']['rolled_over']]\n"
                              "assert days == ['2026-12-25', '2026-12-26', '2026-12-27'], days\n"
                              "print('ok')\"";
    EXPECT_EQ(runPython(check + " " + file).output, "ok\n") << r.out;

    r = run(with({"report", "--pdf", m_home.file("roll.pdf")}, query));
    ASSERT_EQ(r.status, 0) << r.err;
    const PythonOutcome text = runPython("-c \"import subprocess,sys\n"
                                         "print(subprocess.run(['pdftotext', sys.argv[1], '-'], "
                                         "capture_output=True, text=True).stdout)\" " +
                                         m_home.file("roll.pdf"));
    EXPECT_NE(text.output.find("Calculated date - 12/25/2026"), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("Rolled to the following working day - 12/28/2026"),
              std::string::npos)
        << text.output;
}

TEST_F(RollCli, RefusesTwoRulesForOneMoveAndAnswersOutsideTheRange) {
    ProcessOutcome r =
        run(calc("2026-11-25", "+1", "days", "1111100", "following", {"--skip", "1"}));
    EXPECT_TRUE(isUsageError(r, "calc"));
    EXPECT_EQ(r.err.rfind("quorvel: --skip and --roll are two rules for the same move", 0), 0u)
        << r.err;
    r = run(calc("2026-11-25", "+1", "days", "1111100", "sideways"));
    EXPECT_EQ(r.status, 2);

    // Friday 31 December 3999 is the last day; Saturday 1 January 4000 is not to be had.
    r = run(calc("3999-12-30", "+1", "days", "0000011", "following"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err,
        "quorvel: Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999\n");
    r = run(calc("1752-09-16", "-1", "days", "1111111", "preceding", {"--days", "0000010"}));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("quorvel: Calculation invalid!\n\nAnswer exceeds earliest", 0), 0u)
        << r.err;
    // No weekday counts: nowhere to roll to.
    r = run(calc("2026-01-01", "+1", "weeks", "0000000", "following"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Cannot perform calculation"), std::string::npos) << r.err;
}

// Random calculations in every unit, both signs, all four conventions, several weekday masks
// and holiday lists, each answered by a --batch --json and checked against numpy's
// busday_offset(before_roll, 0, roll=...) with the same mask and holidays.
TEST_F(RollCli, AgreesWithNumpysBusdayOffset) {
    std::mt19937_64 random(20261225);
    const auto between = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
    };
    const char* units[] = {"days", "weeks", "months", "years"};
    const char* conventions[] = {"following", "preceding", "modified-following",
                                 "modified-preceding"};
    const char* masks[] = {"1111100", "0111110", "1000001", "1111111", "0010000"};
    std::string cases = "[";
    int lines = 0;
    for (const char* convention : conventions) {
        for (const char* mask : masks) {
            for (const int hol : {0, 1}) {
                // Holidays in runs, so that a roll has several to pass over.
                std::vector<std::string> args{
                    "calc",  "--batch",           "--json",  "--roll", convention, "--days", mask,
                    "--hol", std::to_string(hol), "--early", "0",      "--late",   "1"};
                std::string holidays = "[";
                const std::int64_t centre = between(EarliestDate.julian() + 3000, 2460000);
                for (int i = 0; i < 60; ++i) {
                    const std::string day =
                        isoDate(TDate(static_cast<std::uint32_t>(centre + between(-300, 300))));
                    args.push_back("--holiday");
                    args.push_back(day);
                    holidays += std::string(i ? "," : "") + "'" + day + "'";
                }
                holidays += "]";
                std::string input;
                for (int i = 0; i < 40; ++i) {
                    const TDate start(static_cast<std::uint32_t>(centre + between(-400, 400)));
                    const char* unit = units[between(0, 3)];
                    const std::int64_t amount = std::string(unit) == "days"    ? between(1, 200)
                                                : std::string(unit) == "weeks" ? between(1, 30)
                                                                               : between(1, 12);
                    input += isoDate(start) + (between(0, 1) ? " +" : " -") +
                             std::to_string(amount) + " " + unit + "\n";
                }
                const ProcessOutcome r = run(args, input);
                ASSERT_LE(r.status, 1) << r.err << r.out; // 1: a line left the range
                const std::string file = m_home.file("batch" + std::to_string(lines) + ".jsonl");
                std::ofstream(file, std::ios::binary) << r.out;
                cases += "('" + file + "','" + convention + "','" + mask + "'," +
                         std::to_string(hol) + "," + holidays + "),";
                lines += 40;
            }
        }
    }
    cases += "]";
    const std::string script = m_home.file("check.py");
    std::ofstream(script) << "import json\n"
                             "import numpy as np\n"
                             "checked = 0\n"
                             "for file, convention, mask, hol, holidays in "
                          << cases
                          << ":\n"
                             "    roll = convention.replace('-', '')\n"
                             "    for line in open(file):\n"
                             "        d = json.loads(line)\n"
                             "        if 'error' in d:\n"
                             "            assert d['error'].startswith('Calculation invalid'), d\n"
                             "            continue\n"
                             "        days = holidays if hol == 0 else []\n"
                             "        want = np.busday_offset(d['before_roll'], 0, roll=roll,\n"
                             "                                weekmask=mask, holidays=days)\n"
                             "        assert str(want) == d['answer'], (d, convention, mask, hol)\n"
                             "        checked += 1\n"
                             "assert checked > 0.9 * "
                          << lines
                          << ", checked\n"
                             "print('ok')\n";
    EXPECT_EQ(runPython(script).output, "ok\n");
}

} // namespace
} // namespace quorvel::testing
