/*
 * Checks how the locale, a stored setting and command line options decide the reading of dates and
 * the numbering of weeks. Each run gets its locale through LANG, and most checks compare one line
 * of the answer, be it a result or a refusal. Dates such as 04/01/2027, which are valid in two
 * orders, show which order was used. Later runs in a test may build on a setting that an earlier
 * one stored.
 */
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

constexpr const char* German = "de_DE.UTF-8";
constexpr const char* American = "en_US.UTF-8";

class ConventionsCliTest : public ::testing::Test {
protected:
    ProcessOutcome run(const char* lang, std::vector<std::string> args,
                       const std::string& input = "") {
        // Reads the first argument unchecked, so `args` must not be empty. Calc and count alone
        // get the separate database folder; the other commands run without that option.
        if (args[0] == "calc" || args[0] == "count") {
            args.push_back("--db-dir");
            args.push_back(m_db.path().string());
        }
        return runQuorvel(m_home.path(), std::move(args), input, {{"LANG", lang}});
    }
    // The first line of standard output, or of standard error when the run was refused.
    std::string answer(const char* lang, const std::vector<std::string>& args) {
        // The status picks the stream, so a note on standard error is dropped when the run
        // succeeds. Text without a line break is returned whole, since `find` then gives npos.
        const ProcessOutcome r = run(lang, args);
        const std::string& text = r.status == 0 ? r.out : r.err;
        return text.substr(0, text.find('\n'));
    }

    // GoogleTest builds a new fixture for each test, so both folders last for the runs of one test
    // and are not shared with the next.
    TempDir m_home;
    TempDir m_db;
};

// 2024-12-30 is a Monday. By ISO its week belongs to the year of its Thursday, 2 January 2025,
// hence 01; the us numbering goes on counting within 2024 and gives 53. In 2027, 1 January is a
// Friday: ISO puts it in week 53 of 2026 and Monday the 4th in 01, while us has the 4th in 02.
TEST_F(ConventionsCliTest, WeekPrintsTheWeekNumberOfTheLocaleOrAsAsked) {
    struct Row {
        const char* lang;
        std::vector<std::string> args;
        const char* expected;
    };
    // clang-format off
    const Row rows[] = {
        {"C",      {"week", "2024-12-30"},                              "53"},
        {American, {"week", "2027-01-04"},                              "02"},
        {German,   {"week", "2024-12-30"},                              "01"},
        {German,   {"week", "2027-01-04"},                              "01"},
        {German,   {"week", "2027-01-01"},                              "53"},
        {German,   {"week", "2027-01-04", "--week-numbers", "us"},      "02"},
        {"C",      {"week", "2024-12-30", "--week-numbers=iso"},        "01"},
        {German,   {"week", "04.01.2027"},                              "01"},
        {"C",      {"week", "2024-12-30", "--week-numbers", "sunday"},
                   "quorvel: --week-numbers takes us or iso"},
        {"C",      {"week"},                                            "quorvel: the DATE is required"},
        {"C",      {"week", "someday"},        "quorvel: Invalid Date: someday (wanted YYYY-MM-DD or MM/DD/YYYY)"},
    };
    // clang-format on
    for (const Row& r : rows)
        EXPECT_EQ(answer(r.lang, r.args), r.expected) << r.lang << ' ' << r.args.back();
}

// The stored setting over the locale, the command line over both.
TEST_F(ConventionsCliTest, TheStoredNumberingOverridesTheLocale) {
    // An assertion that stops the test, as the checks below mean nothing if the setting was not
    // stored. It is stored under C and read under American, so it is not tied to a locale.
    ASSERT_EQ(run("C", {"settings", "set", "options.week-numbering", "iso"}).status, 0);
    EXPECT_EQ(answer(American, {"week", "2024-12-30"}), "01");
    EXPECT_EQ(answer(American, {"week", "2024-12-30", "--week-numbers", "us"}), "53");
}

TEST_F(ConventionsCliTest, OptionsReadDatesInTheUsersOrder) {
    // Only the first date is ambiguous. Month first it is 1 April, 29 days before the 30th; day
    // first it is 4 January, and 27 + 28 + 31 + 30 gives 116.
    const std::vector<std::string> count = {"count", "--from", "04/01/2027", "--to", "2027-04-30"};
    EXPECT_EQ(answer("C", count), "29");
    EXPECT_EQ(answer(German, count), "116");
    std::vector<std::string> asked = count;
    asked.insert(asked.end(), {"--date-order", "mdy"});
    EXPECT_EQ(answer(German, asked), "29");

    // clang-format off
    const struct {
        const char* lang;
        // One day is added to each start, so a result shows that the date was understood and not
        // just echoed. 31.02.2027 has a proper form but names no day, and is refused as well.
        const char* start;
        const char* expected;
    } rows[] = {
        {German, "29.09.2000",        "2000-09-30"},
        {"C",    "29.09.2000",        "2000-09-30"}, // only one order makes a date
        {German, "29 September 2000", "2000-09-30"},
        {German, "2027-1-4",          "quorvel: Invalid Date: --start 2027-1-4 (wanted YYYY-MM-DD)"},
        {German, "4 Jan",             "quorvel: Invalid Date: --start 4 Jan (wanted YYYY-MM-DD or DD.MM.YYYY)"},
        {German, "31.02.2027",        "quorvel: Invalid Date: --start 31.02.2027"},
    };
    // clang-format on
    for (const auto& r : rows)
        EXPECT_EQ(answer(r.lang, {"calc", "--start", r.start, "--plus", "1", "--unit", "days"}),
                  r.expected)
            << r.start;
    // 1.1.2000 is the same day in either order, which leaves the unknown order as the reason for
    // the refusal.
    EXPECT_EQ(answer("C", {"calc", "--start", "1.1.2000", "--plus", "1", "--unit", "days",
                           "--date-order", "xyz"}),
              "quorvel: --date-order takes mdy, dmy or ymd");
}

TEST_F(ConventionsCliTest, BatchesAndParseReadTheSameForms) {
    // Both lines mean 1 to 3 February, in the local and in the ISO form, hence 2 days each. Read
    // month first, the first line would span 2 January to 2 March, 59 days.
    const ProcessOutcome count =
        run(German, {"count", "--batch"}, "01.02.2027 03.02.2027\n2027-02-01,2027-02-03\n");
    EXPECT_EQ(count.out, "2\t2 Days\n2\t2 Days\n");
    // JSON shows the date itself as it was read, where the plain answer gives just the distance.
    const ProcessOutcome json =
        run(German, {"count", "--batch", "--json"}, "01.02.2027 03.02.2027\n");
    EXPECT_NE(json.out.find("\"from\":\"2027-02-01\""), std::string::npos) << json.out;
    // Day first this is 4 January, so one day more is the 5th; month first would give 2 April.
    const ProcessOutcome calc = run(German, {"calc", "--batch"}, "04/01/2027 +1 days\n");
    EXPECT_EQ(calc.out, "2027-01-05\n");

    EXPECT_EQ(answer(German, {"parse", "29.09.2000"}), "2000-09-29");
    EXPECT_EQ(answer(German, {"parse", "Friday, 29. September 2000"}), "2000-09-29");
    EXPECT_EQ(answer(German, {"parse", "04/01/2027"}), "2027-01-04");
    EXPECT_EQ(answer("C", {"parse", "04/01/2027"}), "2027-04-01");
    EXPECT_EQ(answer(German, {"format", "--format", "17", "2027-01-04"}),
              "Monday, 4. January 2027");
    EXPECT_EQ(answer("C", {"format", "--format", "16", "2027-01-04"}), "1/4/2027");
}

} // namespace
} // namespace quorvel::testing
