#include "QuorvelProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

class TextCliTest : public ::testing::Test {
protected:
    ProcessOutcome quorvel(const std::vector<std::string>& args, const std::string& input = "") {
        return runQuorvel(m_dir.path(), args, input, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    }

    TempDir m_dir;
};

TEST_F(TextCliTest, FormatPrintsTheCopyTextOfEachFormat) {
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {{"0", "Friday, September 29, 2000"},
                          {"5", "29-Sep-2000"},
                          {"6", "9/29/2000"},
                          {"11", "2000.9.29"},
                          {"13", "29.09.2000"},
                          {"15", "2000-09-29"},
                          {"18", "Friday, September 29, 2000"},
                          {"-1", "Friday, September 29, 2000"}};
    for (const Case& c : cases) {
        const ProcessOutcome run = quorvel({"format", "--format", c.format, "2000-09-29"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, std::string(c.text) + "\n") << c.format;
    }
}

TEST_F(TextCliTest, FormatTakesTheStoredCopyFormatWhenNoneIsGiven) {
    EXPECT_EQ(quorvel({"format", "1752-09-14"}).out, "Thursday, September 14, 1752\n");
    ASSERT_EQ(quorvel({"settings", "set", "copy.format", "8"}).status, 0);
    EXPECT_EQ(quorvel({"format", "1752-09-14"}).out, "1752/9/14\n");
}

TEST_F(TextCliTest, FormatRefusesBadDatesAndBadUsage) {
    const ProcessOutcome early = quorvel({"format", "--format", "6", "1752-09-13"});
    EXPECT_EQ(early.status, 1);
    EXPECT_EQ(early.err, "quorvel: Invalid Date: 1752-09-13\n");
    EXPECT_EQ(early.out, "");
    EXPECT_EQ(quorvel({"format", "--format", "six", "2000-09-29"}).status, 2);
    EXPECT_EQ(quorvel({"format", "--format", "6"}).status, 2);
    EXPECT_EQ(quorvel({"format", "2000-09-29", "2000-09-30"}).status, 2);
}

TEST_F(TextCliTest, FormatBatchAnswersEachLineInOrder) {
    const ProcessOutcome run = quorvel({"format", "--format", "4", "--batch"},
                                       "2000-09-29\n\n3999-12-31\r\n2000-02-30\n1 2\n1752-09-14");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "Sep-29-2000\n\nDec-31-3999\nerror: Invalid Date: 2000-02-30\n"
                       "error: Expected one date YYYY-MM-DD\nSep-14-1752\n");
    EXPECT_EQ(quorvel({"format", "--format", "9", "--batch"}, "2000-09-29\n").out, "2000-9-29\n");
}

TEST_F(TextCliTest, ParsePrintsTheRecognisedDateOrPastesMessage) {
    struct Case {
        const char* text;
        int status;
        const char* out;
        const char* err;
    };
    // clang-format off
    const Case cases[] = {
        {"Friday, September 29, 2000",  0, "2000-09-29\n", ""},
        {"Sunday, January 5, 52",       0, "1952-01-05\n", ""},
        {"9/29/2000",                   0, "2000-09-29\n", ""},
        {"29.09.2000",                  0, "2000-09-29\n", ""},
        {"Sep-29-2000",                 1, "", "quorvel: Unrecognizable Date Format\n"},
        {"Friday, February 30, 2000",   1, "", "quorvel: Invalid Date\n"},
        {"",                            1, "", "quorvel: Nothing in Clipboard\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const ProcessOutcome run = quorvel({"parse", c.text});
        EXPECT_EQ(run.status, c.status) << c.text;
        EXPECT_EQ(run.out, c.out) << c.text;
        EXPECT_EQ(run.err, c.err) << c.text;
    }
    EXPECT_EQ(quorvel({"parse"}).status, 2);
    EXPECT_EQ(quorvel({"parse", "Friday,", "September", "29,", "2000"}).status, 2);
}

TEST_F(TextCliTest, HelpListsBothCommands) {
    const std::string help = quorvel({"--help"}).out;
    EXPECT_NE(help.find("quorvel format [--format N] YYYY-MM-DD"), std::string::npos);
    EXPECT_NE(help.find("quorvel parse TEXT"), std::string::npos);
}

} // namespace
} // namespace quorvel::testing
