/*
 * Checks the count and calc commands against numpy's business-day functions, and against fixed
 * answers for month ends, refused options and the caution on standard error. The numpy tests run
 * the program first, put its answers into a generated Python script or into files it reads, and
 * let one Python process compare them; the script's output is just ok when nothing differs. Home
 * and database directories are made new for each test, so no holiday stored elsewhere can change a
 * count. The Python that runs the script must have numpy.
 */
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

// The spreadsheet's weekend codes as numpy weekmasks, written out from LibreOffice's table of
// WORKDAY.INTL's weekend numbers, apart from the program's own reading of them.
constexpr const char* PythonOracle =
    "import json, sys\n"
    "import numpy as np\n"
    "OFF = {1: 'Sat Sun', 2: 'Sun Mon', 3: 'Mon Tue', "
    "4: 'Tue Wed', 5: 'Wed Thu', 6: 'Thu Fri', 7: 'Fri Sat',\n"
    "       11: 'Sun', 12: 'Mon', 13: 'Tue', 14: 'Wed', "
    "15: 'Thu', 16: 'Fri', 17: 'Sat'}\n"
    "NAMES = ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun']\n"
    "def off(code):\n"
    "    if len(code) == 7:\n"
    "        return ''.join('0' if c == '1' else '1' for c in code)\n"
    "    days = OFF[int(code)].split()\n"
    "    return ''.join('0' if n in days else '1' for n in NAMES)\n"
    "def day(iso, n=0):\n"
    "    return np.datetime64(iso) + np.timedelta64(n, 'D')\n";

class WorkdayIdiomsCli : public ::testing::Test {
protected:
    ProcessOutcome run(std::vector<std::string> args, const std::string& input = "") {
        // args is a copy, so adding the database option leaves the caller's list, such as a table
        // row, unchanged.
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvel(m_home.path(), std::move(args), input);
    }

    // Runs `script` after the oracle's helpers; its last line printed must be "ok".
    std::string python(const std::string& script) {
        const std::string file = m_home.file("oracle.py");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Python opens it.
        std::ofstream(file) << PythonOracle << script;
        return runPython(file).output;
    }

    TempDir m_home;
    TempDir m_db;
};

// Each command's answer beside the numpy call that must give it.
TEST_F(WorkdayIdiomsCli, AnswersAsNumpyDoes) {
    // The numpy text is a Python expression evaluated in the script, so it may use the helpers day
    // and off. numpy's busday_count leaves its second date out, which is why a count that includes
    // both ends asks for the day after the last one. From Monday 2027-03-01 to Wednesday
    // 2027-03-31 that makes four full weeks and three days, 4 * 5 + 3 = 23.
    struct Row {
        std::vector<std::string> args;
        const char* numpy;
    };
    // Holidays given on the command line for one run. Thirty days after 2026-11-25 is Friday
    // 2026-12-25: when the roll treats it as a holiday the answer moves over the weekend to Monday
    // 2026-12-28, and when holidays count as working days it stays on the 25th. The second holiday
    // is not reached from there, so numpy's list in that row leaves it out.
    const std::vector<std::string> christmas{"--holiday", "2026-12-25", "--holiday", "2027-01-01"};
    const auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // clang-format off
    const Row rows[] = {
        // NETWORKDAYS counts both ends: March 2027 has 23 working days, not 22.
        {{"count", "--from", "2027-03-01", "--to", "2027-03-31", "--days", "1111100", "--hol", "1", "--inclusive"},
         "np.busday_count('2027-03-01', day('2027-03-31', 1))"},
        {{"count", "--from", "2027-03-01", "--to", "2027-03-31", "--weekend", "1", "--hol", "1", "--inclusive"},
         "np.busday_count('2027-03-01', day('2027-03-31', 1), weekmask=off('1'))"},
        {{"count", "--from", "2027-03-31", "--to", "2027-03-01", "--weekend", "7", "--hol", "1", "--inclusive"},
         "np.busday_count('2027-03-01', day('2027-03-31', 1), weekmask=off('7'))"},
        {{"count", "--from", "2027-03-06", "--to", "2027-03-06", "--weekend", "11", "--hol", "1", "--inclusive"},
         "np.busday_count('2027-03-06', '2027-03-07', weekmask=off('11'))"},
        // The default leaves the earlier date out: busday_count over (from, to].
        {{"count", "--from", "2027-03-01", "--to", "2027-03-31", "--weekend", "0000011", "--hol", "1", "--early", "0", "--late", "1"},
         "np.busday_count(day('2027-03-01', 1), day('2027-03-31', 1), weekmask=off('0000011'))"},
        {with({"count", "--from", "2026-12-01", "--to", "2027-01-31", "--weekend", "1", "--hol", "0", "--inclusive"}, christmas),
         "np.busday_count('2026-12-01', '2027-02-01', weekmask=off('1'), holidays=['2026-12-25', '2027-01-01'])"},
        // WORKDAY.INTL with a weekend code (the later date counts, so a start off work
        // rolls backward before the offset, whichever the direction).
        {{"calc", "--start", "2027-03-05", "--plus", "10", "--unit", "days", "--weekend", "7", "--hol", "1", "--early", "0", "--late", "1"},
         "np.busday_offset('2027-03-05', 10, roll='backward', weekmask=off('7'))"},
        {{"calc", "--start", "2027-03-05", "--minus", "10", "--unit", "days", "--weekend", "16", "--hol", "1", "--early", "0", "--late", "1"},
         "np.busday_offset('2027-03-05', -10, roll='backward', weekmask=off('16'))"},
        // 30 calendar days after service, then the next business day; Christmas a holiday.
        {with({"calc", "--start", "2026-11-25", "--plus", "30", "--unit", "days", "--days", "1111111", "--hol", "1",
               "--roll", "following", "--roll-weekend", "1", "--roll-hol", "0"}, christmas),
         "np.busday_offset(day('2026-11-25', 30), 0, roll='following', weekmask=off('1'), holidays=['2026-12-25'])"},
        // Without --roll-hol the roll honours holidays as --hol says: here they work.
        {with({"calc", "--start", "2026-11-25", "--plus", "30", "--unit", "days", "--days", "1111111", "--hol", "1",
               "--roll", "following", "--roll-weekend", "1"}, christmas),
         "np.busday_offset(day('2026-11-25', 30), 0, roll='following', weekmask=off('1'))"},
        {{"calc", "--start", "2027-01-30", "--plus", "2", "--unit", "weeks", "--days", "1111111", "--hol", "1",
          "--roll", "modified-following", "--roll-days", "1111100"},
         "np.busday_offset(day('2027-01-30', 14), 0, roll='modifiedfollowing', weekmask='1111100')"},
        {{"calc", "--start", "2027-05-01", "--plus", "1", "--unit", "months", "--days", "1111100", "--hol", "1",
          "--roll", "preceding", "--roll-weekend", "0000001"},
         "np.busday_offset('2027-06-01', 0, roll='preceding', weekmask=off('0000001'))"},
        // Amount 0: the date itself, or the working day it rolls to.
        {{"calc", "--start", "2027-02-27", "--plus", "0", "--unit", "days", "--days", "1111100", "--roll", "following"},
         "np.busday_offset('2027-02-27', 0, roll='following', weekmask='1111100')"},
        {{"calc", "--start", "2027-02-27", "--minus", "000", "--unit", "weeks", "--days", "1111100", "--roll", "modified-following"},
         "np.busday_offset('2027-02-27', 0, roll='modifiedfollowing', weekmask='1111100')"},
        {{"calc", "--start", "2027-02-26", "--plus", "0", "--unit", "years", "--weekend", "1", "--roll", "preceding"},
         "np.busday_offset('2027-02-26', 0, roll='preceding', weekmask=off('1'))"},
        {with({"calc", "--start", "2027-01-01", "--plus", "0", "--unit", "days", "--days", "1111100", "--hol", "0",
               "--roll", "modified-preceding"}, christmas),
         "np.busday_offset('2027-01-01', 0, roll='modifiedpreceding', weekmask='1111100', holidays=['2027-01-01'])"},
    };
    // clang-format on
    std::string cases = "CASES = [\n";
    // The rows with amount 0 show the rolls apart: Saturday 2027-02-27 goes forward to Monday
    // 2027-03-01 with following, but that is another month, so modified-following turns back to
    // Friday 2027-02-26.
    for (const Row& row : rows) {
        const ProcessOutcome r = run(row.args);
        ASSERT_EQ(r.status, 0) << row.numpy << "\n" << r.err;
        // Only the first line is the answer to compare; when the output has no newline, find
        // returns npos and substr takes the whole text.
        const std::string answer = r.out.substr(0, r.out.find('\n'));
        cases += "    ('" + answer + "', \"" + row.numpy + "\"),\n";
    }
    cases += "]\n";
    // str turns a numpy count into digits and a numpy date into YYYY-MM-DD, the form the program
    // prints. A mismatch is printed and the loop goes on, so one failure lists every row that
    // disagrees; any such line makes the output differ from ok.
    EXPECT_EQ(python(cases + "for answer, call in CASES:\n"
                             "    want = str(eval(call))\n"
                             "    if want != answer:\n"
                             "        print(call, 'is', want, 'not', answer)\n"
                             "print('ok')\n"),
              "ok\n");
}

// Every weekend code over random spans, counted in one batch per code and checked against
// numpy's busday_count with the weekmask the code means.
TEST_F(WorkdayIdiomsCli, EveryWeekendCodeCountsAsItsWeekmask) {
    // A fixed seed makes the engine yield the same sequence in each run, so a failing span can be
    // met again.
    std::mt19937_64 random(20270301);
    const auto between = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
    };
    // Codes 1 to 7 name two days off and 11 to 17 a single one. A code of seven digits runs from
    // Monday to Sunday with 1 for a day off, the reverse of numpy's mask, so the helper off turns
    // 1010100 into 0101011.
    const char* codes[] = {"1",  "2",  "3",  "4",  "5",  "6",       "7",       "11",     "12",
                           "13", "14", "15", "16", "17", "0000011", "1010100", "0000000"};
    std::string input;
    for (int i = 0; i < 60; ++i) {
        const std::int64_t from = between(2400000, 2470000);
        // The end is the start plus 0 to 40 days, so it never comes first, and a span may be a
        // single day, which counts as 1 or 0 with both ends in.
        input += isoDate(TDate(static_cast<std::uint32_t>(from))) + " " +
                 isoDate(TDate(static_cast<std::uint32_t>(from + between(0, 40)))) + "\n";
    }
    std::string files = "FILES = [\n";
    for (const char* code : codes) {
        const ProcessOutcome r =
            run({"count", "--batch", "--weekend", code, "--hol", "1", "--inclusive"}, input);
        ASSERT_EQ(r.status, 0) << code << "\n" << r.err;
        const std::string file = m_home.file(std::string("counts-") + code);
        std::ofstream(file, std::ios::binary) << r.out;
        files += "    ('" + std::string(code) + "', '" + file + "'),\n";
    }
    std::ofstream(m_home.file("spans")) << input;
    // Line n of a counts file belongs to line n of the spans, so the batch must answer in input
    // order. The count is the text before the first tab. The first wrong count raises an
    // assertion, which ends the script before it prints ok.
    EXPECT_EQ(python(files + "]\nspans = [l.split() for l in open('" + m_home.file("spans") +
                     "')]\n"
                     "for code, file in FILES:\n"
                     "    for (a, b), line in zip(spans, open(file)):\n"
                     "        want = np.busday_count(a, day(b, 1), weekmask=off(code))\n"
                     "        got = int(line.split('\\t')[0])\n"
                     "        assert want == got, (code, a, b, want, got)\n"
                     "print('ok')\n"),
              "ok\n");
}

TEST_F(WorkdayIdiomsCli, MonthEndsKeptAsEomonthKeepsThem) {
    struct Row {
        const char* start;
        const char* amount;
        const char* unit;
        const char* answer;
    };
    // clang-format off
    const Row rows[] = {
        {"2027-02-28", "+3", "months", "2027-05-31"},
        {"2027-04-30", "-2", "months", "2027-02-28"},
        {"2027-02-28", "+1", "years", "2028-02-29"},
        {"2027-02-27", "+3", "months", "2027-05-27"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // The sign picks the option and amount + 1 steps past it, so +3 becomes --plus 3.
        // 2027-02-28 is the last day of its month and lands on 2027-05-31, while 2027-02-27 is not
        // and keeps its 27.
        const ProcessOutcome r =
            run({"calc", "--start", row.start, row.amount[0] == '+' ? "--plus" : "--minus",
                 row.amount + 1, "--unit", row.unit, "--month-end", "keep"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string(row.answer) + "\n") << row.start << row.amount;
        EXPECT_EQ(r.err, "") << row.start << row.amount; // a kept month end is no caution
    }
    const ProcessOutcome r = run({"calc", "--start", "2027-02-28", "--plus", "3", "--unit",
                                  "months", "--month-end", "last"});
    EXPECT_EQ(r.status, 2);
}

TEST_F(WorkdayIdiomsCli, RefusesOptionsThatSayTheSameTwice) {
    struct Row {
        std::vector<std::string> args;
        // 2 where the options themselves clash, 1 where a value is refused: weekend 8 falls
        // between the two number ranges, and roll days of 0000000 leave the roll no day to land
        // on.
        int status;
        const char* begins; // standard error's first words
    };
    // clang-format off
    const Row rows[] = {
        {{"count", "--from", "2027-03-01", "--to", "2027-03-31", "--days", "1111100", "--weekend", "1"}, 2, "quorvel: give --days or --weekend, not both"},
        {{"count", "--from", "2027-03-01", "--to", "2027-03-31", "--inclusive", "--late", "0"}, 2, "quorvel: --inclusive counts both dates"},
        {{"count", "--from", "2027-03-01", "--to", "2027-03-31", "--weekend", "8"}, 1, "quorvel: --weekend needs a weekend number"},
        {{"calc", "--start", "2027-03-01", "--plus", "1", "--unit", "days", "--roll-days", "1111100"}, 2, "quorvel: --roll-days says where a --roll lands"},
        {{"calc", "--start", "2027-03-01", "--plus", "1", "--unit", "days", "--roll", "following", "--roll-days", "1111100", "--roll-weekend", "1"}, 2, "quorvel: give --roll-days or --roll-weekend, not both"},
        {{"calc", "--start", "2027-03-01", "--plus", "1", "--unit", "days", "--roll", "following", "--roll-weekend", "0"}, 1, "quorvel: --roll-weekend needs a weekend number"},
        {{"calc", "--start", "2027-03-01", "--plus", "1", "--unit", "days", "--roll", "following", "--roll-days", "0000000"}, 1, "quorvel: Cannot perform calculation"},
        // Amount 0 is a roll's question only.
        {{"calc", "--start", "2027-03-01", "--plus", "0", "--unit", "days"}, 1, "quorvel: Days to add/subtract must be greater than zero"},
    };
    // clang-format on
    for (const Row& row : rows) {
        const ProcessOutcome r = run(row.args);
        EXPECT_EQ(r.status, row.status) << r.err;
        // rfind from position 0 can match only at the start, so this is a prefix test that leaves
        // the rest of the message open.
        EXPECT_EQ(r.err.rfind(row.begins, 0), 0u) << r.err;
    }
}

// The caution about weeks, months and years comes once per run, and not when a roll onto
// the counting criteria's days makes them count.
TEST_F(WorkdayIdiomsCli, CautionsOncePerRunAndNotWhereTheRollUsesTheCriteria) {
    const std::string caution =
        "quorvel: note: Calculation by weeks/months/years ALWAYS based on Actual count criteria\n";
    // One line for each unit that brings the caution, so a caution printed per line would show up
    // three times.
    const std::string lines = "2027-03-01 +1 weeks\n2027-03-01 +2 months\n2027-03-01 +1 years\n";
    ProcessOutcome r = run({"calc", "--batch", "--days", "1111100"}, lines);
    EXPECT_EQ(r.err, caution);
    r = run({"calc", "--batch", "--json", "--days", "1111100"}, lines);
    EXPECT_EQ(r.err, caution);
    r = run({"calc", "--batch", "--days", "1111100", "--roll", "following"}, lines);
    EXPECT_EQ(r.err, "");
    // Saturday 2027-03-06 plus a week is Saturday 2027-03-13, and the roll takes it to Monday the
    // 15th. In the run after this one Saturday is among the roll's own days, so the date stays on
    // the 13th.
    r = run({"calc", "--start", "2027-03-06", "--plus", "1", "--unit", "weeks", "--days", "1111100",
             "--roll", "following"});
    EXPECT_EQ(r.out, "2027-03-15\n");
    EXPECT_EQ(r.err, "");
    // A roll onto days of its own leaves the counting criteria unused.
    r = run({"calc", "--start", "2027-03-06", "--plus", "1", "--unit", "weeks", "--days", "1111100",
             "--roll", "following", "--roll-days", "1111110"});
    EXPECT_EQ(r.out, "2027-03-13\n");
    EXPECT_EQ(r.err, caution);
}

} // namespace
} // namespace quorvel::testing
