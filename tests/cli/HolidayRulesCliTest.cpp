// `holidays add` with the rules counted from Easter or from a day and with a substitute day.
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// Both directories are new for each test, so no definition or setting carries over from one test
// to the next.
class HolidayRulesCli : public ::testing::Test {
protected:
    ProcessOutcome holidays(std::vector<std::string> args) {
        args.insert(args.begin(), "holidays");
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvel(m_home.path(), std::move(args), "");
    }

    TempDir m_home;
    TempDir m_db;
};

// 2027 is a year in which the rules have work to do. Easter is 28 March, so 60 days later is 27
// May. 19 June is a Saturday, so the next Friday is the 25th. Christmas Day falls on a Saturday
// and takes Monday the 27th, which pushes Boxing Day, a Sunday, on to the 28th. Corpus Christi is
// added with a date that does not fit its rule, hence its `--yes`.
TEST_F(HolidayRulesCli, NamedFeastsDaysFromEasterWeekdaysAndSubstitutesAreMarked) {
    const std::vector<std::vector<std::string>> adds{
        {"--date", "2024-04-01", "--desc", "Easter Monday", "--recur", "easter-monday"},
        {"--date", "2024-01-01", "--desc", "Corpus Christi", "--recur", "easter-days", "--days",
         "60", "--yes"},
        {"--date", "2024-06-21", "--desc", "Midsummer Eve", "--recur", "weekday-on-or-after",
         "--anchor", "06-19"},
        {"--date", "2024-12-25", "--desc", "Christmas Day", "--recur", "same-date", "--substitute"},
        {"--date", "2024-12-26", "--desc", "Boxing Day", "--recur", "same-date", "--substitute"},
    };
    // Copies each list, because the command and the years are added to it. Afterwards the
    // description is at index 4.
    for (std::vector<std::string> add : adds) {
        add.insert(add.begin(), "add");
        for (const char* years : {"--from", "2024", "--thru", "2027"})
            add.emplace_back(years);
        const ProcessOutcome added = holidays(add);
        EXPECT_EQ(added.status, 0) << add[4] << added.err;
    }
    const ProcessOutcome marked =
        holidays({"marked", "--from", "2027-01-01", "--to", "2027-12-31"});
    EXPECT_EQ(marked.out, "2027-03-29\tEaster Monday\n"
                          "2027-05-27\tCorpus Christi\n"
                          "2027-06-25\tMidsummer Eve\n"
                          "2027-12-27\tChristmas Day\n"
                          "2027-12-28\tBoxing Day\n");
}

// Options that do not go together end with 2, while an anchor that is not written as MM-DD ends
// with 1.
TEST_F(HolidayRulesCli, OptionsThatDoNotFitTheRuleAreUsageErrors) {
    struct Case {
        std::vector<std::string> options;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"--recur", "easter-days"}, 2, "--days goes with --recur easter-days"},
        {{"--recur", "ascension", "--days", "39"}, 2, "--days goes with"},
        {{"--recur", "weekday-on-or-before"}, 2, "--anchor goes with"},
        {{"--recur", "same-date", "--substitute", "--shift", "1"}, 2, "one of them"},
        {{"--substitute"}, 2, "need --recur"},
        {{"--recur", "weekday-on-or-after", "--anchor", "6-19"}, 1, "MM-DD"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"add",  "--date", "2024-06-21", "--from",
                                      "2024", "--thru", "2025"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        // Without a rule the years would be refused for the same reason, "need --recur". They are
        // left out here so that the refusal can only be due to `--substitute`.
        if (c.options.front() == "--substitute")
            args = {"add", "--date", "2024-06-21", "--substitute"};
        const ProcessOutcome outcome = holidays(args);
        EXPECT_EQ(outcome.status, c.status) << c.says;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << outcome.err;
    }
}

} // namespace
} // namespace quorvel::testing
