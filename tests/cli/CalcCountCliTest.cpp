#include "QuorvelProcess.h"
#include "TempDir.h"
#include "cli/ActualParts.h"
#include "cli/CalcBatch.h"
#include "cli/CountBatch.h"
#include "date/IsoDate.h"
#include "date/MarkedDaySet.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using Outcome = testing::ProcessOutcome;

// Runs the real program with a private home and database directory, standard input from
// `input`; the database directory is passed last, as --db-dir.
class CalcCountCli : public ::testing::Test {
protected:
    Outcome run(std::vector<std::string> args, const std::string& input = "") {
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return testing::runQuorvel(m_home.path(), std::move(args), input);
    }

    testing::TempDir m_home;
    testing::TempDir m_db;
};

constexpr const char* Text424 =
    "quorvel: Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999\n";
constexpr const char* Note471 =
    "quorvel: note: Calculation by weeks/months/years ALWAYS based on Actual count criteria\n";
constexpr const char* Note472 = "quorvel: note: Calculation by months/years resulted in "
                                "non-existent date - closest date chosen\n";

TEST_F(CalcCountCli, Answers) {
    struct Row {
        std::vector<std::string> args;
        const char* out;
        const char* err;
    };
    // clang-format off
    const Row rows[] = {
        {{"calc", "--start", "2000-01-07", "--plus", "5", "--unit", "days", "--days", "1111100", "--early", "0", "--late", "1"}, "2000-01-14\n", ""},
        {{"count", "--from", "2000-01-01", "--to", "2000-01-11", "--actual", "weeks"}, "10\n1 Wk, 3 Days\n", ""},
        {{"count", "--from", "2000-01-11", "--to", "2000-01-01"}, "10\n10 Days\n", ""},
        {{"count", "--from=2000-03-15", "--to=2001-03-10", "--actual=years", "--early=1"}, "361\n0 Yrs, 11 Mths, 3 Wks, 5 Days\n", ""},
        {{"calc", "--start", "2000-01-10", "--minus", "1", "--unit", "days", "--days", "1111100"}, "2000-01-07\n", ""},
        {{"calc", "--start", "2000-01-14", "--plus", "1", "--unit", "days", "--days", "1111100", "--hol", "0", "--holiday", "2000-01-17"}, "2000-01-18\n", ""},
        {{"calc", "--start", "2000-01-06", "--plus", "2", "--unit", "days", "--skip", "1"}, "2000-01-10\n", ""},
        {{"count", "--from", "2000-01-01", "--to", "2000-01-31", "--days", "1111100", "--hol", "0", "--early", "1", "--holiday", "2000-01-17", "--holiday", "2000-01-18"}, "19\n30 Days\n", ""},
        {{"calc", "--start", "2001-01-31", "--plus", "1", "--unit", "months"}, "2001-02-28\n", Note472},
        {{"calc", "--start", "2000-01-01", "--plus", "2", "--unit", "weeks", "--early", "1"}, "2000-01-15\n", Note471},
        {{"calc", "--start", "1752-09-14", "--plus", "820808", "--unit", "days", "--early", "1"}, "3999-12-31\n", ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        const Outcome r = run(row.args);
        SCOPED_TRACE(row.args[0] + " " + row.args[2] + " " + row.args[3]);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, row.err);
    }
}

TEST_F(CalcCountCli, Refusals) {
    struct Row {
        std::vector<std::string> args;
        std::string err;
    };
    // clang-format off
    const Row rows[] = {
        {{"calc", "--start", "1752-09-14", "--plus", "820808", "--unit", "days"}, Text424},
        {{"calc", "--start", "3999-12-31", "--plus", "2", "--unit", "months"}, std::string(Text424) + Note472},
        {{"calc", "--start", "1800-01-01", "--minus", "1750", "--unit", "years"}, "quorvel: Calculation invalid!\n\nAnswer exceeds earliest\nGregorian calendar date of:\n\n" "Sept. 14, 1752\n"},
        {{"calc", "--start", "2000-01-01", "--plus", "000", "--unit", "days"}, "quorvel: Days to add/subtract must be greater than zero\n"},
        {{"calc", "--start", "2000-01-01", "--minus", "2248", "--unit", "years"}, "quorvel: Years to add/subtract exceeds max value of 2247\n"},
        {{"calc", "--start", "2000-01-01", "--minus", "", "--unit", "weeks"}, "quorvel: Please enter number of weeks to subtract\n"},
        {{"calc", "--start", "2000-01-01", "--plus", "3", "--unit", "days", "--days", "0000000"}, "quorvel: Cannot perform calculation\n\nAt least one day of the week\nmust be included in " "count\n"},
        {{"calc", "--start", "2000-01-01", "--plus", "1234567", "--unit", "days"}, "quorvel: The amount must be at most six decimal digits\n"},
        {{"calc", "--start", "2000-01-01", "--plus", "-5", "--unit", "days"}, "quorvel: The amount must be at most six decimal digits\n"},
        {{"calc", "--start", "2000-01-01", "--plus", "5", "--unit", "fortnights"}, "quorvel: Unknown unit - use days, weeks, months or years: --unit fortnights\n"},
        {{"calc", "--start", "2000-02-30", "--plus", "5", "--unit", "days"}, "quorvel: Invalid Date: --start 2000-02-30\n"},
        {{"calc", "--start", "1752-09-13", "--plus", "5", "--unit", "days"}, "quorvel: Invalid Date: --start 1752-09-13\n"},
        {{"count", "--from", "2000-01-01", "--to", "4000-01-01"}, "quorvel: Invalid Date: --to 4000-01-01\n"},
        {{"count", "--from", "0099-01-01", "--to", "2000-01-01"}, "quorvel: Invalid Date: --from 0099-01-01\n"},
        {{"count", "--from", "2000-1-1", "--to", "2000-01-01"}, "quorvel: Invalid Date: --from 2000-1-1 (wanted YYYY-MM-DD)\n"},
        {{"count", "--from", "2000-01-01", "--to", "2000-01-02", "--actual", "hours"}, "quorvel: Unknown unit - use days, weeks, months or years: --actual hours\n"},
        {{"count", "--from", "2000-01-01", "--to", "2000-01-02", "--holiday", "2000-13-01"}, "quorvel: Invalid Date: --holiday 2000-13-01\n"},
        {{"count", "--from", "2000-01-01", "--to", "2000-01-02", "--days", "11111"}, "quorvel: --days needs seven flags 0 or 1, Monday first (for example 1111100)\n"},
        {{"count", "--from", "2000-01-01", "--to", "2000-01-02", "--skip", "3"}, "quorvel: --skip needs 0, 1 or 2\n"},
        {{"calc", "--start", "2000-01-01", "--plus", "1", "--unit", "days", "--hol", "yes"}, "quorvel: --hol needs 0 or 1\n"},
    };
    // clang-format on
    for (const Row& row : rows) {
        const Outcome r = run(row.args);
        SCOPED_TRACE(row.args[0] + " " + row.args[2] + " " + row.args[3] + " " + row.args[4]);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, row.err);
    }
}

TEST_F(CalcCountCli, UsageErrors) {
    const std::vector<std::vector<std::string>> rows = {
        {"calc", "--plus", "1", "--unit", "days"},
        {"calc", "--start", "2000-01-01", "--unit", "days"},
        {"calc", "--start", "2000-01-01", "--plus", "1", "--minus", "1", "--unit", "days"},
        {"calc", "--start", "2000-01-01", "--plus", "1"},
        {"calc", "--start", "2000-01-01", "--plus", "1", "--unit", "days", "--bogus"},
        {"calc", "--start", "2000-01-01", "--plus"},
        {"calc", "--batch", "--start", "2000-01-01"},
        {"count", "--from", "2000-01-01"},
        {"count", "--from", "2000-01-01", "--to", "2000-01-02", "extra"},
        {"count", "--batch", "--to", "2000-01-02"},
    };
    for (const auto& args : rows) {
        const Outcome r = run(args);
        SCOPED_TRACE(args[0] + " " + args[1]);
        EXPECT_TRUE(testing::isUsageError(r, args[0]));
    }
}

TEST_F(CalcCountCli, CountBatch) {
    const Outcome r = run({"count", "--batch", "--actual", "weeks"},
                          "2000-01-01 2000-01-11\n"
                          "\n"
                          "2000-01-01,2000-01-08\n"
                          "  2000-01-11 ,\t2000-01-01  \r\n"
                          "2000-02-30 2000-03-01\n"
                          "2000-01-01\n"
                          "2000-01-01 2000-01-02 2000-01-03\n"
                          "2000-01-01 2000-01-02"); // no final line break
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "10\t1 Wk, 3 Days\n"
              "\n"
              "7\t1 Wk, 0 Days\n"
              "10\t1 Wk, 3 Days\n"
              "error: Invalid Date\n"
              "error: Expected FROM TO: two dates YYYY-MM-DD separated by blanks or a comma\n"
              "error: Expected FROM TO: two dates YYYY-MM-DD separated by blanks or a comma\n"
              "1\t0 Wks, 1 Day\n");
    EXPECT_EQ(r.err, "");

    const Outcome good = run({"count", "--batch", "--days", "1111100", "--hol", "0", "--early", "1",
                              "--holiday", "2000-01-17"},
                             "2000-01-01 2000-01-31\n2000-01-17 2000-01-21\n");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "20\t30 Days\n4\t4 Days\n");

    const Outcome empty = run({"count", "--batch"}, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "");
}

TEST_F(CalcCountCli, CalcBatch) {
    const Outcome r = run({"calc", "--batch", "--days", "1111100"}, "2000-01-07 +5 days\n"
                                                                    "2000-01-10 -1 days\n"
                                                                    "2001-01-31 +1 months\n"
                                                                    "3999-12-31 +2 months\n"
                                                                    "\n"
                                                                    "2000-01-01 5 days\n"
                                                                    "2000-01-01 +5 fortnights\n"
                                                                    "2000-01-01 +0 days\n"
                                                                    "2000-01-01 +2 weeks");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "2000-01-14\n"
                     "2000-01-07\n"
                     "2001-02-28\n"
                     "error: Calculation invalid! Answer exceeds maximum date of: Dec. 31, 3999\n"
                     "\n"
                     "error: Expected START +N UNIT or START -N UNIT\n"
                     "error: Unknown unit - use days, weeks, months or years\n"
                     "error: Days to add/subtract must be greater than zero\n"
                     "2000-01-15\n");
    // The calc1 caution once, at the first line by periods; calc2 for each line it concerns.
    EXPECT_EQ(r.err, "quorvel: note: Calculation by weeks/months/years ALWAYS based on Actual "
                     "count criteria\n"
                     "quorvel: note: line 3: Calculation by months/years resulted in non-existent "
                     "date - closest date chosen\n"
                     "quorvel: note: line 4: Calculation by months/years resulted in non-existent "
                     "date - closest date chosen\n");
}

// A batch large enough to fill the answer buffer many times and, through a stream, to be read
// in many blocks must answer exactly as its lines answered one at a time.
TEST(CountBatchPieces, JoinInInputOrder) {
    std::mt19937_64 random(3999);
    const auto date = [&] {
        return TDate(static_cast<std::uint32_t>(std::uniform_int_distribution<std::int64_t>(
            EarliestDate.julian(), LatestDate.julian())(random)));
    };
    std::vector<TDate> marked(2000);
    std::generate(marked.begin(), marked.end(), date);
    const MarkedDaySet holidays(marked);
    CountCriteria criteria;
    criteria.days = {1, 1, 1, 1, 1, 0, 0};
    criteria.hol = 0;
    criteria.refresh();

    std::vector<std::string> lines;
    std::string input;
    for (int i = 0; i < 450000; ++i) {
        std::string line;
        if (i % 997 == 0)
            line = "2000-01-01";
        else if (i % 773 == 0)
            line = "";
        else if (i % 501 == 0)
            line = "2000-02-30 2000-03-01";
        else
            line = isoDate(date()) +
                   (i % 3 == 0   ? ", "
                    : i % 3 == 1 ? " "
                                 : "\t") +
                   isoDate(date()) + (i % 11 == 0 ? "\r" : "");
        input += line;
        input += '\n';
        lines.push_back(std::move(line));
    }
    input += "1752-09-14 3999-12-31"; // the last line has no line break
    lines.push_back("1752-09-14 3999-12-31");
    ASSERT_GT(input.size(), std::size_t{9} << 20); // more than one stream block

    cli::CountBatch single(criteria, holidays, 3);
    std::string expected;
    for (const std::string& line : lines)
        single.answer(line + "\n", expected);

    std::string whole;
    EXPECT_EQ(cli::countBatch(input, criteria, holidays, 3, whole), cli::BatchStatus::SomeFailed);
    EXPECT_TRUE(whole == expected);

    std::istringstream in(input);
    std::ostringstream out;
    cli::CountBatch streamed(criteria, holidays, 3);
    EXPECT_EQ(streamed.answer(in, out), cli::BatchStatus::SomeFailed);
    EXPECT_TRUE(out.str() == expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'),
              static_cast<std::ptrdiff_t>(lines.size()));
}

// A JSON batch line's Actual numbers are worked out beside its text, not read back from it:
// for every unit they must still be the numbers the text shows. Pairs one day, a month or a
// year apart and random ones reach the one-digit, two-digit and longer parts and the singular
// labels.
TEST(CountBatchJson, ActualNumbersAreThoseOfTheText) {
    std::mt19937_64 random(1752);
    const auto date = [&] {
        return TDate(static_cast<std::uint32_t>(std::uniform_int_distribution<std::int64_t>(
            EarliestDate.julian(), LatestDate.julian())(random)));
    };
    std::string input = "1752-09-14 3999-12-31\n2000-02-29 2001-02-28\n2000-01-31 2000-03-01\n"
                        "2000-01-01 2000-01-02\n2000-01-02 2000-01-01\n2000-01-01 2000-01-01\n";
    for (int i = 0; i < 3000; ++i) {
        const TDate from = date();
        const TDate to = i % 3 == 0 ? from + static_cast<std::int32_t>(i % 400) : date();
        if (to.isValid())
            input += isoDate(from) + " " + isoDate(to) + "\n";
    }
    const MarkedDaySet holidays;
    const CountCriteria criteria;
    const auto number = [](const std::string& line, const std::string& key) {
        const std::size_t at = line.find("\"" + key + "\":");
        return at == std::string::npos
                   ? std::string("?")
                   : line.substr(at + key.size() + 3,
                                 line.find_first_of(",}", at) - (at + key.size() + 3));
    };
    for (int unit = 0; unit < 4; ++unit) {
        std::string output;
        ASSERT_EQ(
            cli::countBatch(input, criteria, holidays, unit, output, cli::BatchFormat::JsonLines),
            cli::BatchStatus::AllAnswered);
        std::istringstream lines(output);
        int checked = 0;
        for (std::string line; std::getline(lines, line); ++checked) {
            const std::size_t text = line.find("\"text\":\"") + 8;
            const std::string actual = line.substr(text, line.rfind('"') - text);
            const cli::ActualParts parts = cli::actualParts(actual);
            const std::string shown =
                std::string(parts.number[0]) + " " + std::string(parts.number[1]) + " " +
                std::string(parts.number[2]) + " " + std::string(parts.number[3]);
            ASSERT_EQ(number(line, "years") + " " + number(line, "months") + " " +
                          number(line, "weeks") + " " + number(line, "days"),
                      shown)
                << line;
        }
        EXPECT_GT(checked, 2000);
    }
}

// One line repeated `count` times, made as it is read, so that how far the reading got can be
// told at any moment.
class RepeatedLines : public std::streambuf {
public:
    RepeatedLines(std::string line, std::size_t count)
        : m_line(std::move(line)), m_total(m_line.size() * count) {}
    std::size_t given() const { return m_given; }
    std::size_t total() const { return m_total; }

protected:
    std::streamsize xsgetn(char* out, std::streamsize n) override {
        std::streamsize copied = 0;
        for (; copied < n && m_given < m_total; ++copied, ++m_given)
            out[copied] = m_line[m_given % m_line.size()];
        return copied;
    }
    int_type underflow() override {
        if (m_given == m_total)
            return traits_type::eof();
        m_one = m_line[m_given++ % m_line.size()];
        setg(&m_one, &m_one, &m_one + 1);
        return traits_type::to_int_type(m_one);
    }

private:
    std::string m_line;
    std::size_t m_total;
    std::size_t m_given = 0;
    char m_one = 0;
};

// Keeps what is written and how much of the input had been read when the first of it came.
class WatchedOutput : public std::streambuf {
public:
    explicit WatchedOutput(const RepeatedLines& input) : m_input(input) {}
    std::string text;
    std::size_t readBeforeFirstAnswer = 0;

protected:
    std::streamsize xsputn(const char* data, std::streamsize n) override {
        if (text.empty())
            readBeforeFirstAnswer = m_input.given();
        text.append(data, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        const char one = traits_type::to_char_type(c);
        xsputn(&one, 1);
        return c;
    }

private:
    const RepeatedLines& m_input;
};

// The calc batch answers as it reads: its first answers are out while most of a large input is
// still unread, and every line is answered.
// Lines of the usual form are read by position, others field by field; a batch of both, read
// in many blocks, must answer each line as that line answers alone, where it is the last line
// and has no line break (so it is read field by field), its notes included.
TEST(CalcBatchStream, UsualAndOtherLinesAnswerAsAlone) {
    const std::vector<std::string> forms = {
        "2000-01-07 +5 days",   "2000-01-07,-5,days",      "2000-01-07\t+5\tdays",
        "2000-01-07 +5 days\r", "2000-01-31 +1 months",    "2000-02-29 -1 years",
        "2000-01-07 +3 weeks",  "2000-01-07 +999999 days", "2000-01-07 +1234567 days",
        "2000-01-07 + days",    "2000-01-07 +0 days",      "2000-01-07 +5 Days",
        "2000-01-07 +5 dayss",  "2000-01-07  +5 days",     "2000-01-07 +5 days x",
        "2000-02-30 +5 days",   "07.01.2000 +5 days",      "2000-01-07 5 days",
        "3999-12-30 +5 days",   "1752-09-15 -5 days",      "",
        "2000-01-07 +5",        "2000-01-07 +5 months,",   " 2000-01-07 +5 days",
        "2000-01-07;+5 days",   "2000-01-07 +5;days"};
    std::vector<TDate> marked;
    for (std::uint32_t day = TDate(1, 1, 2000).julian(); day < TDate(1, 1, 2001).julian(); day += 9)
        marked.emplace_back(day);
    const MarkedDaySet holidays(marked);
    CountCriteria criteria;
    criteria.days = {1, 1, 1, 1, 1, 0, 0};
    criteria.hol = 0;
    criteria.refresh();
    // The first caution comes once a batch; the second one a line, by its number.
    constexpr cli::CautionNotes Calc2Only{false, true};
    CalcOptions rolled;
    rolled.roll = RollRequest{RollConvention::Following, std::nullopt, std::nullopt};
    for (const cli::BatchFormat format : {cli::BatchFormat::Plain, cli::BatchFormat::JsonLines}) {
        for (const CalcOptions& options : {CalcOptions{}, rolled}) {
            std::string input, expected, expectedNotes;
            for (std::size_t i = 0; i < 20000; ++i) {
                const std::string& line = forms[i * 7 % forms.size()];
                input += line + "\n";
                std::istringstream alone(line.empty() ? " " : line); // a blank line either way
                std::ostringstream answer, notes;
                cli::CalcBatch batch(criteria, holidays, Calc2Only, format, options);
                batch.answer(alone, answer, notes);
                expected += answer.str();
                // Alone, every line is line 1.
                std::string note = notes.str();
                if (const std::size_t at = note.find("line 1: "); at != std::string::npos)
                    note.replace(at, 6, "line " + std::to_string(i + 1));
                expectedNotes += note;
            }
            ASSERT_GT(input.size(), cli::BlockReader::Block);
            std::istringstream in(input);
            std::ostringstream out, notes;
            cli::CalcBatch batch(criteria, holidays, Calc2Only, format, options);
            EXPECT_EQ(batch.answer(in, out, notes), cli::BatchStatus::SomeFailed);
            EXPECT_TRUE(out.str() == expected);
            EXPECT_TRUE(notes.str() == expectedNotes);
        }
    }
}

// Day lines without a roll take the batch's own short way to the engine; they must answer as
// answerCalc does, under any criteria, near either end of the range and past it.
TEST(CalcBatchStream, DayLinesAnswerAsAnswerCalcDoes) {
    std::mt19937_64 random(1752);
    const auto between = [&](std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(random);
    };
    const std::int64_t earliest = EarliestDate.julian(), latest = LatestDate.julian();
    for (int round = 0; round < 300; ++round) {
        CountCriteria criteria;
        for (auto& flag : criteria.days)
            flag = between(0, 99) < (round % 10 == 0 ? 100 : 55) ? 1 : 0;
        criteria.hol = round % 10 == 0 || between(0, 1) == 0 ? 1 : 0;
        criteria.early = static_cast<std::int32_t>(between(0, 1));
        criteria.late = static_cast<std::int32_t>(between(0, 1));
        criteria.setSkipCode(static_cast<int>(between(0, 2)));
        criteria.refresh();
        std::vector<TDate> marked;
        for (int i = 0; i < 200; ++i)
            marked.emplace_back(static_cast<std::uint32_t>(between(earliest, latest)));
        const MarkedDaySet holidays(marked);

        std::string input, expected;
        cli::AnswerWriter writer(expected);
        for (int i = 0; i < 40; ++i) {
            const std::int64_t start = i % 4 == 0   ? earliest + between(0, 400)
                                       : i % 4 == 1 ? latest - between(0, 400)
                                                    : between(earliest, latest);
            const std::string amount = std::to_string(i % 8 == 0   ? between(0, 999999)
                                                      : i % 8 == 1 ? 0
                                                                   : between(1, 2000));
            const char sign = between(0, 1) == 0 ? '+' : '-';
            const TDate date(static_cast<std::uint32_t>(start));
            const std::string line = isoDate(date) + ' ' + sign + amount + " days";
            input += line + '\n';
            const cli::CalcAnswer answer =
                cli::answerCalc(date, sign == '+' ? PlusMinus::Plus : PlusMinus::Minus,
                                CalcUnitDays, amount, criteria, holidays);
            if (answer.answered())
                writer.write(isoDate(answer.date) + '\n');
            else
                writer.error(answer.error);
        }
        writer.flush();
        std::istringstream in(input);
        std::ostringstream out, notes;
        cli::CalcBatch batch(criteria, holidays, {}, cli::BatchFormat::Plain);
        batch.answer(in, out, notes);
        ASSERT_EQ(out.str(), expected) << "round " << round;
    }
}

TEST(CalcBatchStream, AnswersBeforeTheInputEnds) {
    constexpr std::size_t Lines = 300000; // about 5.7 MB, many read blocks
    RepeatedLines input("2000-01-31 +1 months\n", Lines);
    std::istream in(&input);
    WatchedOutput watched(input);
    std::ostream out(&watched);
    std::ostringstream notes;
    const MarkedDaySet holidays;
    cli::CalcBatch batch(CountCriteria{}, holidays, {});
    EXPECT_EQ(batch.answer(in, out, notes), cli::BatchStatus::AllAnswered);
    out.flush();

    EXPECT_EQ(input.given(), input.total());
    EXPECT_LT(watched.readBeforeFirstAnswer, input.total() / 4);
    std::string expected;
    for (std::size_t i = 0; i < Lines; ++i)
        expected += "2000-02-29\n";
    EXPECT_TRUE(watched.text == expected);
    // The caution for the lowered day, one for each line, by its number.
    const std::string text = notes.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<std::ptrdiff_t>(Lines));
    EXPECT_EQ(text.rfind("quorvel: note: line 1: ", 0), 0u);
    EXPECT_NE(text.find("note: line " + std::to_string(Lines) + ": "), std::string::npos);
}

} // namespace
} // namespace quorvel
