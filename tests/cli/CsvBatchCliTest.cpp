#include "Python.h"
#include "QuorvelProcess.h"
#include "TempDir.h"
#include "cli/BatchLines.h"
#include "cli/CsvBatch.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

class CsvBatchCli : public ::testing::Test {
protected:
    ProcessOutcome run(std::vector<std::string> args, const std::string& input) {
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvel(m_home.path(), std::move(args), input);
    }
    // The rows Python's csv module reads from `text`, one line each, fields joined by '|'.
    std::string readBack(const std::string& text) {
        const std::string file = m_home.file("out.csv");
        std::ofstream(file, std::ios::binary) << text;
        return runPython("-c \"import csv,sys\n"
                         "for row in csv.reader(open(sys.argv[1], newline='')):\n"
                         "    print('|'.join(row))\" " +
                         file)
            .output;
    }

    TempDir m_home;
    TempDir m_db;
};

TEST_F(CsvBatchCli, EachRowComesBackWithItsAnswerAndASpreadsheetReadsIt) {
    // Quoted fields with separators, quotes and a line break; any column order; more columns.
    const std::string calcInput = "Case,Unit,Start,Amount,Note\r\n"
                                  "a,days,2000-01-07,+5,\"five, working\"\r\n"
                                  "b,Months,2001-01-31,1,\"a \"\"short\"\" month\"\r\n"
                                  "c,days,2000-02-30,-1,\"two\nlines\"\r\n"
                                  "d,fortnights,2000-01-01,1,\r\n"
                                  "e,days,2000-01-10,-1\r\n";
    ProcessOutcome r = run({"calc", "--batch", "--csv", "--days", "1111100"}, calcInput);
    EXPECT_EQ(r.status, 1); // rows failed
    EXPECT_EQ(readBack(r.out), "Case|Unit|Start|Amount|Note|answer|error\n"
                               "a|days|2000-01-07|+5|five, working|2000-01-14|\n"
                               "b|Months|2001-01-31|1|a \"short\" month|2001-02-28|\n"
                               "c|days|2000-02-30|-1|two\nlines||Invalid Date\n"
                               "d|fortnights|2000-01-01|1|||Unknown unit - use days, weeks, "
                               "months or years\n"
                               "e|days|2000-01-10|-1||2000-01-07|\n");
    EXPECT_NE(r.err.find("note: row 2: Calculation by months/years resulted in non-existent"),
              std::string::npos)
        << r.err;

    r = run({"count", "--batch", "--csv", "--actual", "weeks", "--from-column", "begin",
             "--to-column", "end"},
            "end,begin\n2000-01-11,2000-01-01\n2000-01-01,2000-01-31\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "end,begin,countable,actual,error\r\n"
                     "2000-01-11,2000-01-01,10,\"1 Wk, 3 Days\",\r\n"
                     "2000-01-01,2000-01-31,30,\"4 Wks, 2 Days\",\r\n");
}

TEST_F(CsvBatchCli, RefusalsAndOverlongRows) {
    ProcessOutcome r = run({"count", "--batch", "--csv"}, "start,end\n2000-01-01,2000-01-02\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quorvel: The CSV header row has no column 'from'\n");

    for (const std::vector<std::string>& args : {std::vector<std::string>{"count", "--csv"},
                                                 {"count", "--batch", "--csv", "--json"},
                                                 {"count", "--batch", "--from-column", "x"}}) {
        EXPECT_EQ(run(args, "").status, 2) << args.back();
    }

    // A row longer than any query is answered with an error, its rest read past.
    // A row longer than any query is answered with an error, its rest read past; one that
    // ends just past the limit gets the same.
    const std::string input = "from,to\n\"" + std::string(100'000, 'x') +
                              "\",2000-01-01\n2000-01-01,2000-01-11\n" + std::string(4100, 'z') +
                              ",2000-01-01\n";
    r = run({"count", "--batch", "--csv"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "from,to,countable,actual,error\r\n"
                     ",,,,The row is longer than 4096 bytes\r\n"
                     "2000-01-01,2000-01-11,10,10 Days,\r\n"
                     ",,,,The row is longer than 4096 bytes\r\n");
}

// What a spreadsheet writes in much of Europe: ';' or tabs, "CSV UTF-8" with a byte order
// mark. Python's csv module writes each input and reads back the answer in the same dialect.
TEST_F(CsvBatchCli, EachDelimiterAndAByteOrderMarkRoundTripThroughPython) {
    const std::string input = m_home.file("in.csv");
    const std::string output = m_home.file("out.csv");
    for (const char* delimiter : {",", ";", "\t"}) {
        for (const char* encoding : {"utf-8", "utf-8-sig"}) {
            SCOPED_TRACE(std::string("delimiter ") + delimiter + " " + encoding);
            const std::string write =
                std::string("-c \"import csv,sys\n"
                            "w=csv.writer(open(sys.argv[1],'w',newline='',encoding='") +
                encoding +
                "'),delimiter=sys.argv[2])\n"
                "w.writerow(['from','to','Fall'])\n"
                "w.writerow(['25.11.2026','28.12.2026','M\u00fcller; \\\"J.\\\", 1\\t2'])\n"
                "w.writerow(['2026-02-30','2026-03-02','Doe'])\" " +
                input + " '" + delimiter + "'";
            ASSERT_EQ(runPython(write).status, 0);
            std::ifstream in(input, std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            const ProcessOutcome r = runQuorvel(m_home.path(),
                                                {"count", "--batch", "--csv", "--days", "1111100",
                                                 "--db-dir", m_db.path().string()},
                                                text, {{"LANG", "de_DE.UTF-8"}});
            EXPECT_EQ(r.status, 1) << r.err; // the second row fails
            EXPECT_EQ(r.out.rfind("\xEF\xBB\xBF", 0) == 0, std::string(encoding) == "utf-8-sig");
            std::ofstream(output, std::ios::binary) << r.out;
            const std::string read =
                std::string("-c \"import csv,sys\n"
                            "r=csv.reader(open(sys.argv[1],newline='',encoding='") +
                encoding +
                "'),delimiter=sys.argv[2])\n"
                "for row in r: print('|'.join(row))\" " +
                output + " '" + delimiter + "'";
            EXPECT_EQ(runPython(read).output, "from|to|Fall|countable|actual|error\n"
                                              "25.11.2026|28.12.2026|M\u00fcller; \"J.\", 1\t2|"
                                              "23|33 Days|\n"
                                              "2026-02-30|2026-03-02|Doe|||Invalid Date\n");
        }
    }
}

TEST_F(CsvBatchCli, TheDelimiterAsGivenAndAColumnNamedTwice) {
    // More commas than tabs in the header, but the tab is what was asked for.
    ProcessOutcome r = run({"count", "--batch", "--csv", "--delimiter", "tab"},
                           "from\tto\tnote,a,b,c\n2026-01-01\t2026-01-05\tx,y\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "from\tto\tnote,a,b,c\tcountable\tactual\terror\r\n"
                     "2026-01-01\t2026-01-05\tx,y\t4\t4 Days\t\r\n");
    r = run({"count", "--batch", "--csv"}, "from;to;FROM\n2026-01-01;2026-01-05;x\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorvel: The CSV header row names the column 'from' twice\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(run({"count", "--batch", "--csv", "--delimiter", "|"}, "").status, 2);
    EXPECT_EQ(run({"count", "--batch", "--delimiter", ";"}, "").status, 2);
}

enum class Answering { RowByRow, InRuns };

// Reads `input` as a CSV batch of from/to queries whose answer shows what was read of them,
// asked about each row alone or about runs of rows (whose numbers must follow on).
std::string readAs(const std::string& input, std::optional<char> delimiter = std::nullopt,
                   Answering answering = Answering::RowByRow) {
    std::istringstream in(input);
    std::ostringstream out;
    const cli::CsvLayout layout{{"from", "to"}, {"seen"}, delimiter};
    const auto seen = [](std::string_view from, std::string_view to) {
        return "[" + std::string(from) + "|" + std::string(to) + "]";
    };
    std::string one;
    std::vector<std::string> run;
    long nextRow = 1;
    const cli::CsvOutcome outcome =
        answering == Answering::RowByRow
            ? cli::answerCsv(
                  in, out, layout,
                  [&](std::span<const std::string_view> query, long,
                      std::vector<std::string_view>& answer) -> std::optional<std::string_view> {
                      if (query[0] == "fail")
                          return "no answer";
                      one = seen(query[0], query[1]);
                      answer.push_back(one);
                      return std::nullopt;
                  })
            : cli::answerCsv(in, out, layout,
                             [&](std::span<const std::string_view> queries, long firstRow,
                                 std::span<std::string_view> answers,
                                 std::span<std::optional<std::string_view>> errors) {
                                 EXPECT_EQ(firstRow, nextRow);
                                 EXPECT_LE(errors.size(), cli::CsvRunRows);
                                 nextRow += static_cast<long>(errors.size());
                                 run.assign(errors.size(), {});
                                 for (std::size_t i = 0; i < errors.size(); ++i) {
                                     if (queries[2 * i] == "fail") {
                                         errors[i] = "no answer";
                                         continue;
                                     }
                                     run[i] = seen(queries[2 * i], queries[2 * i + 1]);
                                     answers[i] = run[i];
                                 }
                             });
    return outcome.refusal.empty() ? out.str() : "refused: " + outcome.refusal;
}

// Lines without quotes are split where they stand, the others by libcsv: both must read a row
// alike, blanks around fields, blank lines, line ends and short rows included.
TEST(CsvRows, PlainAndQuotedLinesReadAlike) {
    struct Case {
        const char* input;
        const char* output;
        std::optional<char> delimiter = std::nullopt;
    };
    const Case cases[] = {
        {"from,to\n a , b \n", "from,to,seen,error\r\na,b,[a|b],\r\n"},
        {"from,to\n\"a\", b \n", "from,to,seen,error\r\na,b,[a|b],\r\n"},
        {"from,to\r\na,b\r\n\r\n   \r\nc,d", "from,to,seen,error\r\na,b,[a|b],\r\nc,d,[c|d],\r\n"},
        {"from,to\na\n", "from,to,seen,error\r\na,,[a|],\r\n"}, // short: filled up
        {"from,to\na,b,c,d\n", "from,to,seen,error\r\na,b,c,d,[a|b],\r\n"},
        {"from,to\n,\n", "from,to,seen,error\r\n,,[|],\r\n"},
        {"from,to\na,\"b\r\nc\"\n", "from,to,seen,error\r\na,\"b\r\nc\",\"[a|b\r\nc]\",\r\n"},
        {"from,to\ra,b\rc,d\r", "from,to,seen,error\r\na,b,[a|b],\r\nc,d,[c|d],\r\n"},
        {"from,to\nfail,b\n", "from,to,seen,error\r\nfail,b,,no answer\r\n"},
        {"from,to\na\v,b\n", "from,to,seen,error\r\n\"a\v\",b,[a\v|b],\r\n"},
        {"from\tto\n\ta\t b \n", "from\tto\tseen\terror\r\n\ta\tb\t[|a]\t\r\n", '\t'},
        {"from;to\na ; b;c\n", "from;to;seen;error\r\na;b;c;[a|b];\r\n"},
        {"\xEF\xBB\xBF"
         "from,to\na,b\n",
         "\xEF\xBB\xBF"
         "from,to,seen,error\r\na,b,[a|b],\r\n"},
        {" from , to \na,b\n", "from,to,seen,error\r\na,b,[a|b],\r\n"},
        {"from,to\n\"a,cdefg\",\"abcde\"\"g\"\n", // what needs quotes, near either end
         "from,to,seen,error\r\n\"a,cdefg\",\"abcde\"\"g\",\"[a,cdefg|abcde\"\"g]\",\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readAs(c.input, c.delimiter), c.output) << c.input;
        EXPECT_EQ(readAs(c.input, c.delimiter, Answering::InRuns), c.output) << c.input;
    }
}

// Rows at every offset of many read blocks, some cut by a block's end: each as libcsv reads the
// same row with its first field quoted, and the last without a line break too. Answered in
// runs, the plain rows' runs are cut by blocks' ends, quoted and blank lines, and hold errors.
TEST(CsvRows, SplitWhereverTheBlocksEnd) {
    std::string plain = "from,to\n", quoted = "from,to\n";
    for (int i = 0; i < 60000; ++i) {
        const std::string first = i % 13 == 6 ? "fail" : std::to_string(i * 7919 % 100003);
        const std::string rest = i % 5 == 0   ? ", x y \r\n"
                                 : i % 5 == 1 ? ",2000-01-01,z\n"
                                 : i % 5 == 2 ? "\n"
                                 : i % 5 == 3 ? ",\"q\"\"q\"\n"
                                              : " ,\t\n";
        plain += first + rest;
        quoted += "\"" + first + "\"" + rest;
    }
    plain += "last,row";
    quoted += "\"last\",row";
    ASSERT_GT(plain.size(), 2 * cli::BlockReader::Block);
    const std::string answered = readAs(plain);
    EXPECT_TRUE(answered == readAs(quoted));
    EXPECT_TRUE(answered == readAs(plain, std::nullopt, Answering::InRuns));
    // Quoted lines between plain ones: each cuts a run short.
    std::string mixed = "from,to\n";
    for (int i = 0; i < 3000; ++i)
        mixed += i % 97 == 5 ? "\"q\",\"w\"\n" : std::to_string(i) + ",b\n";
    EXPECT_TRUE(readAs(mixed) == readAs(mixed, std::nullopt, Answering::InRuns));
    EXPECT_NE(answered.find("\r\nlast,row,[last|row],\r\n"), std::string::npos);
}

} // namespace
} // namespace quorvel::testing
