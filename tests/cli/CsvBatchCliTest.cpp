#include "Python.h"
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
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

} // namespace
} // namespace quorvel::testing
