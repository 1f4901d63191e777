#include "Python.h"
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The real program with a holiday table of its own holding a recurring and a single holiday.
class AnswersForScripts : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::vector<std::string>& add :
             {std::vector<std::string>{"--date", "2000-01-17", "--desc", "King Day", "--recur",
                                       "same-week-day", "--from", "1990", "--thru", "2030"},
              {"--date", "2000-01-03", "--desc", "Bridge day"},
              {"--date", "2000-01-10"}}) {
            std::vector<std::string> args{"holidays", "add"};
            args.insert(args.end(), add.begin(), add.end());
            ASSERT_EQ(run(args).status, 0);
        }
    }
    ProcessOutcome run(std::vector<std::string> args, const std::string& input = "") {
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvel(m_home.path(), std::move(args), input);
    }
    // What `python3 -m json.tool` says of `text` (with --json-lines for one object a line).
    PythonOutcome jsonTool(const std::string& text, const std::string& options = "") {
        const std::string file = m_home.file("answer.json");
        std::ofstream(file, std::ios::binary) << text;
        return runPython("-m json.tool " + options + " " + file);
    }

    TempDir m_home;
    TempDir m_db;
};

const std::vector<std::string> January{"--from",  "2000-01-31", "--to",   "2000-01-01",
                                       "--days",  "1111100",    "--hol",  "0",
                                       "--early", "1",          "--late", "1"};

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(AnswersForScripts, ACountExplainsItselfAfterTheAnswer) {
    const ProcessOutcome r = run(with({"count", "--explain"}, January));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "18\n"
                     "30 Days\n"
                     "Span 2000-01-01 to 2000-01-31: 31 days, 18 counted, 13 left out\n"
                     "  10  weekday not counted\n"
                     "   1  holiday: Bridge day\n"
                     "   1  holiday: Unnamed holiday\n"
                     "   1  holiday: King Day\n"
                     "Days left out:\n"
                     "  2000-01-01 Saturday   weekday not counted\n"
                     "  2000-01-02 Sunday     weekday not counted\n"
                     "  2000-01-03 Monday     holiday: Bridge day\n"
                     "  2000-01-08 Saturday   weekday not counted\n"
                     "  2000-01-09 Sunday     weekday not counted\n"
                     "  2000-01-10 Monday     holiday: Unnamed holiday\n"
                     "  2000-01-15 Saturday   weekday not counted\n"
                     "  2000-01-16 Sunday     weekday not counted\n"
                     "  2000-01-17 Monday     holiday: King Day\n"
                     "  2000-01-22 Saturday   weekday not counted\n"
                     "  2000-01-23 Sunday     weekday not counted\n"
                     "  2000-01-29 Saturday   weekday not counted\n"
                     "  2000-01-30 Sunday     weekday not counted\n");
}

TEST_F(AnswersForScripts, JsonAnswersParseAndTheirExplanationsAddUp) {
    // clang-format off
    const std::vector<std::vector<std::string>> commands = {
        with({"count", "--json", "--explain"}, January),
        with({"count", "--json", "--actual", "years"}, January),
        {"calc", "--json", "--explain", "--start", "2000-01-14", "--plus", "3", "--unit", "days", "--days", "1111100", "--hol", "0", "--skip", "1"},
        {"calc", "--json", "--start", "2000-01-31", "--minus", "1", "--unit", "months"},
        {"holidays", "defs", "--json"},
        {"holidays", "marked", "--json", "--from", "2000-01-01", "--to", "2000-12-31"},
        {"holidays", "conflicts", "--json"},
    };
    // clang-format on
    // Every explanation's counted and left-out days make its span, and its reasons its total.
    const std::string check = m_home.file("check.py");
    std::ofstream(check) << "import json, sys\n"
                            "d = json.load(open(sys.argv[1]))\n"
                            "e = d.get('explanation')\n"
                            "if e:\n"
                            "    o = e['left_out']\n"
                            "    parts = o['weekday_not_counted'] + o['start_date_not_counted'] + "
                            "o['end_date_not_counted'] + o['skipped_past_weekend_or_holiday'] + "
                            "sum(h['days'] for h in o['holidays'])\n"
                            "    assert e['counted'] + o['total'] == e['span']['days'], e\n"
                            "    assert parts == o['total'], e\n"
                            "    assert e['counted'] == d.get('countable', d.get('amount')), e\n"
                            "print('ok')\n";
    for (const std::vector<std::string>& command : commands) {
        const ProcessOutcome r = run(command);
        ASSERT_EQ(r.status, 0) << command[0] << " " << command[1] << r.err;
        const PythonOutcome tool = jsonTool(r.out);
        EXPECT_EQ(tool.status, 0) << r.out << tool.output;
        const std::string file = m_home.file("answer.json");
        EXPECT_EQ(runPython(check + " " + file).output, "ok\n") << r.out;
    }
}

TEST_F(AnswersForScripts, JsonBatchesAnswerOneObjectALine) {
    const ProcessOutcome count =
        run({"count", "--batch", "--json", "--hol", "0"},
            "2000-01-01 2000-01-31\n\nnot a line\r\n2000-02-30,2000-01-01");
    EXPECT_EQ(count.status, 1); // a line failed
    EXPECT_EQ(count.out,
              "{\"from\":\"2000-01-01\",\"to\":\"2000-01-31\",\"countable\":27,\"actual\":{"
              "\"years\":0,\"months\":0,\"weeks\":0,\"days\":30,\"text\":\"30 Days\"}}\n"
              "{}\n"
              "{\"error\":\"Expected FROM TO: two dates YYYY-MM-DD separated by blanks or a "
              "comma\",\"input\":\"not a line\"}\n"
              "{\"error\":\"Invalid Date\",\"input\":\"2000-02-30,2000-01-01\"}\n");
    EXPECT_EQ(jsonTool(count.out, "--json-lines").status, 0);

    const ProcessOutcome calc =
        run({"calc", "--batch", "--json", "--days", "1111100"}, "2000-01-07 +5 days\n");
    EXPECT_EQ(calc.status, 0) << calc.err;
    EXPECT_EQ(calc.out, "{\"start\":\"2000-01-07\",\"amount\":\"+5\",\"unit\":\"days\","
                        "\"answer\":\"2000-01-14\"}\n");

    // An error line names the query it answers, quotes and all.
    const ProcessOutcome failed =
        run({"calc", "--batch", "--json"}, "2000-01-07 +5 \"fortnights\"\n");
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "{\"error\":\"Unknown unit - use days, weeks, months or years\","
                          "\"input\":\"2000-01-07 +5 \\\"fortnights\\\"\"}\n");
}

// Every field a single answer echoes comes from the argument of its own name: the arguments
// differ from one another (from and to, early and late, plus and minus) so a field written
// from the wrong one shows. Dotted paths reach into nested objects.
TEST_F(AnswersForScripts, JsonAnswersEchoTheirOwnArguments) {
    struct Row {
        std::vector<std::string> args;
        std::string want; // a JSON object of path: value
    };
    // clang-format off
    const Row rows[] = {
        {{"count", "--json", "--from", "2000-03-05", "--to", "2000-01-31", "--days", "0111110", "--hol", "0", "--early", "1", "--late", "0", "--skip", "2", "--actual", "years"},
         R"({"from": "2000-03-05", "to": "2000-01-31", "criteria.days": "0111110", "criteria.hol": 0, "criteria.early": 1, "criteria.late": 0, "criteria.skip": 2,
             "actual.years": 0, "actual.months": 1, "actual.weeks": 0, "actual.days": 5, "actual.text": "0 Yrs, 1 Mth, 0 Wks, 5 Days"})"},
        {{"count", "--json", "--from", "2000-01-01", "--to", "2000-02-05", "--early", "0", "--late", "1", "--actual", "weeks"},
         R"({"from": "2000-01-01", "to": "2000-02-05", "criteria.early": 0, "criteria.late": 1,
             "actual.years": 0, "actual.months": 0, "actual.weeks": 5, "actual.days": 0, "actual.text": "5 Wks, 0 Days"})"},
        {{"calc", "--json", "--start", "2000-01-14", "--minus", "3", "--unit", "weeks", "--days", "1111100", "--hol", "0", "--early", "1", "--late", "0", "--skip", "2"},
         R"({"start": "2000-01-14", "direction": "minus", "amount": 3, "unit": "weeks", "criteria.days": "1111100", "criteria.hol": 0, "criteria.early": 1, "criteria.late": 0, "criteria.skip": 2})"},
        {{"calc", "--json", "--start", "2000-01-14", "--plus", "4", "--unit", "months", "--early", "0", "--late", "1"},
         R"({"start": "2000-01-14", "direction": "plus", "amount": 4, "unit": "months", "criteria.early": 0, "criteria.late": 1, "answer": "2000-05-14"})"},
        {{"holidays", "marked", "--json", "--from", "2000-01-02", "--to", "2000-01-16"},
         R"({"from": "2000-01-02", "to": "2000-01-16"})"},
    };
    // clang-format on
    const std::string check = m_home.file("echo.py");
    std::ofstream(check) << "import json, sys\n"
                            "d = json.load(open(sys.argv[1]))\n"
                            "for path, want in json.load(open(sys.argv[2])).items():\n"
                            "    got = d\n"
                            "    for key in path.split('.'):\n"
                            "        got = got[key]\n"
                            "    assert got == want, (path, got, want)\n"
                            "print('ok')\n";
    const std::string answer = m_home.file("answer.json");
    const std::string want = m_home.file("want.json");
    for (const Row& row : rows) {
        const ProcessOutcome r = run(row.args);
        ASSERT_EQ(r.status, 0) << row.args[0] << " " << r.err;
        std::ofstream(answer, std::ios::binary) << r.out;
        std::ofstream(want, std::ios::binary) << row.want;
        EXPECT_EQ(runPython(check + " " + answer + " " + want).output, "ok\n")
            << row.args[0] << ": " << r.out;
    }
}

TEST_F(AnswersForScripts, ExplainAnswersOneCalculationByDays) {
    EXPECT_EQ(run({"count", "--batch", "--explain"}).status, 2);
    EXPECT_EQ(run({"calc", "--explain", "--start", "2000-01-01", "--plus", "1", "--unit", "weeks"})
                  .status,
              2);
}

// A skip steps over the day the count reached and the weekend after it; the answer is the
// day after them, and counts.
TEST_F(AnswersForScripts, AnExplainedSkipListsTheDaysSteppedOver) {
    const std::vector<std::string> query{
        "calc",    "--start", "2026-11-25", "--plus", "30", "--unit",    "days",       "--days",
        "1111111", "--hol",   "1",          "--skip", "1",  "--holiday", "2026-12-25", "--explain"};
    ProcessOutcome r = run(query);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "2026-12-28\n"
                     "Span 2026-11-25 to 2026-12-28: 34 days, 30 counted, 4 left out\n"
                     "   1  start date not counted\n"
                     "   3  skipped past a weekend or holiday\n"
                     "Days left out:\n"
                     "  2026-11-25 Wednesday  start date not counted\n"
                     "  2026-12-25 Friday     skipped past a holiday: given with --holiday\n"
                     "  2026-12-26 Saturday   skipped past a weekend\n"
                     "  2026-12-27 Sunday     skipped past a weekend\n");

    r = run(with(query, {"--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string file = m_home.file("skip.json");
    std::ofstream(file, std::ios::binary) << r.out;
    const std::string check = "-c \"import json,sys\n"
                              "e = json.load(open(sys.argv[1]))['explanation']\n"
                              "days = [(d['date'], d['reason']) for d in e['first_left_out']]\n"
                              "assert days == [('2026-11-25', 'start date not counted'),\n"
                              "                ('2026-12-25', 'skipped past a holiday'),\n"
                              "                ('2026-12-26', 'skipped past a weekend'),\n"
                              "                ('2026-12-27', 'skipped past a weekend')], days\n"
                              "assert e['left_out']['skipped_past_weekend_or_holiday'] == 3, e\n"
                              "assert e['counted'] == 30, e\n"
                              "print('ok')\"";
    EXPECT_EQ(runPython(check + " " + file).output, "ok\n") << r.out;
}

} // namespace
} // namespace quorvel::testing
