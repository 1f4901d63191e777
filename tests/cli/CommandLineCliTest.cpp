/*
 * Runs the quorvel program with given arguments and compares its exit status, standard output and
 * standard error with fixed text. The fixture's helper blanks the display variables for the runs
 * that name a command or a flag; the last test starts the program with no arguments and so calls
 * the runner itself. Tables hold the cases for help and for usage errors, and a trace in each loop
 * tells which row failed. No test relies on what another one left behind.
 */
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

class CommandLineCli : public ::testing::Test {
protected:
    // Standard input is empty and both display variables are blanked, so the answers can't depend
    // on the desktop of the machine that runs the tests.
    ProcessOutcome quorvel(const std::vector<std::string>& args) {
        return runQuorvel(m_dir.path(), args, "", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    }

    TempDir m_dir;
};

// Splits at whitespace, so "holidays add" becomes two arguments as a shell would pass them; blank
// text gives an empty vector.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

TEST_F(CommandLineCli, VersionAnswersOnStandardOutput) {
    for (const char* flag : {"--version", "-V"}) {
        const ProcessOutcome run = quorvel({flag});
        EXPECT_EQ(run.status, 0) << flag;
        EXPECT_EQ(run.out, "quorvel 2.5\n") << flag;
        EXPECT_EQ(run.err, "") << flag;
    }
}

TEST_F(CommandLineCli, EachCommandHasItsOwnHelpThreeWays) {
    // `has` and `lacks` together show that the help belongs to the command: calc must list --minus
    // but not --actual, and count the reverse, so one general text for both would fail.
    struct Row {
        const char* command;
        const char* has;   // an option of its own
        const char* lacks; // another command's
    };
    // clang-format off
    const Row rows[] = {
        {"calc",             "--minus",        "--actual"},
        {"count",            "--actual",       "--minus"},
        {"report",           "--pdf",          "--ics"},
        {"holidays add",     "--last-week",    "--unit"},
        {"holidays import",  "--dry-run",      "--recur"},
        {"holidays marked",  "--json",         "--ics"},
        {"settings set",     "--force",        "--db-dir"},
        {"format",           "--format",       "--from"},
        {"parse",            "TEXT",           "--batch"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        std::vector<std::string> words = wordsOf(row.command);
        // The first way is the help command: "holidays add" is asked for as `help holidays add`.
        std::vector<std::string> help = {"help"};
        help.insert(help.end(), words.begin(), words.end());
        const ProcessOutcome asked = quorvel(help);
        EXPECT_EQ(asked.status, 0);
        EXPECT_EQ(asked.err, "");
        // `rfind` with position 0 can match at the start alone, so this is a prefix test: the
        // usage line has to open the output, not just occur in it.
        EXPECT_EQ(asked.out.rfind(std::string("Usage:\n  quorvel ") + row.command, 0), 0u)
            << asked.out;
        EXPECT_NE(asked.out.find(row.has), std::string::npos);
        EXPECT_EQ(asked.out.find(row.lacks), std::string::npos);
        for (const char* flag : {"--help", "-h"}) {
            std::vector<std::string> args = words;
            args.push_back(flag);
            const ProcessOutcome flagged = quorvel(args);
            EXPECT_EQ(flagged.status, 0) << flag;
            // Comparing with the text already checked carries the checks on usage line and options
            // over to both flags.
            EXPECT_EQ(flagged.out, asked.out) << flag;
        }
    }
}

TEST_F(CommandLineCli, UsageErrorsNameTheFaultInOneLineAndPointToTheHelp) {
    struct Row {
        std::vector<std::string> args;
        // Empty in the rows whose first argument is not a command.
        const char* command; // whose help the error points to
        // Just the start of the message, so a row may leave out its tail; the comparison below is
        // by prefix.
        const char* fault;
    };
    // clang-format off
    const Row rows[] = {
        {{"nope"},                                  "",             "quorvel: unknown command 'nope'"},
        {{"--bogus"},                               "",             "quorvel: unexpected argument '--bogus'"},
        {{"--db-dir"},                              "",             "quorvel: --db-dir needs a value"},
        {{"--db-dir", "x", "calc"},                 "",             "quorvel: --db-dir before a command is the window's"},
        {{"calc", "--start"},                       "calc",         "quorvel: --start needs a value"},
        {{"calc", "--start", "2000-01-01"},         "calc",         "quorvel: --plus N or --minus N is required"},
        {{"count", "--from", "2000-01-01", "-x"},   "count",        "quorvel: unexpected argument '-x'"},
        {{"holidays"},                              "holidays",     "quorvel: holidays needs one of defs, marked"},
        {{"holidays", "frob"},                      "holidays",     "quorvel: unknown command 'holidays frob'"},
        {{"holidays", "add", "--db-dir", ""},       "holidays add", "quorvel: --db-dir needs a folder"},
        {{"settings", "set", "count.days"},         "settings set", "quorvel: set needs NAME and VALUE"},
        {{"format", "2000-01-01", "--batch"},       "format",       "quorvel: --batch takes its dates"},
        {{"parse", "a", "b"},                       "parse",        "quorvel: unexpected argument 'b'"},
        {{"help", "frob"},                          "help",         "quorvel: no command 'frob'"},
    };
    // clang-format on
    for (const Row& row : rows) {
        const ProcessOutcome run = quorvel(row.args);
        // Several rows begin with the same word, "holidays" for one, so the trace alone may not
        // single out a row; the error text printed below helps to tell them apart.
        SCOPED_TRACE(row.args.front());
        EXPECT_TRUE(isUsageError(run, row.command));
        EXPECT_EQ(run.err.rfind(row.fault, 0), 0u) << run.err;
    }
}

TEST_F(CommandLineCli, DoubleDashEndsTheOptions) {
    // Behind the dashes `--help` is the text to parse: it fails as a date with status 1, where the
    // flag would print the help and end with 0.
    ProcessOutcome run = quorvel({"parse", "--", "--help"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quorvel: Unrecognizable Date Format\n");
    // Options ahead of the dashes still count: form 6 turns 2000-09-29 into 9/29/2000.
    run = quorvel({"format", "--format", "6", "--", "2000-09-29"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "9/29/2000\n");
    // `--to` stands behind the dashes and is no option any more, so count has to refuse the line
    // although it would be complete without them.
    run = quorvel({"count", "--from", "2000-01-01", "--", "--to", "2000-01-02"});
    EXPECT_TRUE(isUsageError(run, "count"));
}

// Qt would abort without a display; the program says so and ends as a window that cannot start.
TEST_F(CommandLineCli, TheWindowWithoutADisplaySaysHowToGoOn) {
    // The fixture's helper leaves QT_QPA_PLATFORM as it is, so this run blanks it too: a platform
    // such as offscreen, set around the tests, would let Qt start without a display.
    const ProcessOutcome run = runQuorvel(
        m_dir.path(), {}, "", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}});
    // A status of its own, apart from the 1 that an unreadable date gives above, lets a caller
    // tell a missing display from a failed command.
    EXPECT_EQ(run.status, 18);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "quorvel: cannot open the window: no display (set DISPLAY or "
                       "WAYLAND_DISPLAY, or give a command: quorvel --help)\n");
}

} // namespace
} // namespace quorvel::testing
