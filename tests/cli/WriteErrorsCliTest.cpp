/*
 * Makes the program's writes fail for real and checks that each failure ends in status 1 and a
 * message on standard error. The failing runs go through a shell, which redirects standard output
 * to /dev/full or sets a file-size limit and then becomes the program by exec. Set-up and later
 * checks run without the shell, on the same database directory, so they see what a failed write
 * left behind.
 */
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

constexpr const char* FullDisk = "quorvel: write error: No space left on device\n";

class WriteErrorsCli : public ::testing::Test {
protected:
    // The program inside `bash -c SCRIPT`, where "$@" is the program and its arguments.
    ProcessOutcome inShell(const std::string& script, std::vector<std::string> args,
                           const std::string& input = "") {
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvelInShell(m_home.path(), script, std::move(args), input);
    }
    ProcessOutcome run(std::vector<std::string> args) {
        args.push_back("--db-dir");
        args.push_back(m_db.path().string());
        return runQuorvel(m_home.path(), std::move(args));
    }

    TempDir m_home;
    TempDir m_db;
};

TEST_F(WriteErrorsCli, AFullStandardOutputIsReportedAndRefused) {
    ASSERT_EQ(run({"holidays", "add", "--date", "2026-12-25", "--desc", "Xmas"}).status, 0);
    struct Row {
        std::vector<std::string> args;
        std::string input;
    };
    // clang-format off
    const Row rows[] = {
        {{"count", "--from", "2026-01-01", "--to", "2026-12-31"}, ""},
        {{"calc", "--start", "2026-01-01", "--plus", "5", "--unit", "days", "--json"}, ""},
        {{"count", "--batch"}, "2026-01-01 2026-12-31\n"},
        {{"count", "--batch", "--json"}, "2026-01-01 2026-12-31\n"},
        {{"count", "--batch", "--csv"}, "from,to\n2026-01-01,2026-12-31\n"},
        {{"calc", "--batch"}, "2026-01-01 +1 days\n"},
        {{"holidays", "defs", "--json"}, ""},
        {{"holidays", "marked", "--from", "2026-01-01", "--to", "2026-12-31"}, ""},
        {{"calc", "--help"}, ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        // /dev/full can be opened but refuses writes with no space left. exec puts the program in
        // the shell's place, so the status is its own. A short answer may wait in a buffer until
        // the end, so the final flush has to be checked too.
        const ProcessOutcome r = inShell("exec \"$@\" >/dev/full", row.args, row.input);
        SCOPED_TRACE(row.args[0] + " " + row.args[1]);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, FullDisk);
    }
    for (const char* flag : {"--version", "--help"}) {
        const ProcessOutcome r = runQuorvelInShell(m_home.path(), "exec \"$@\" >/dev/full", {flag});
        EXPECT_EQ(r.status, 1) << flag;
        EXPECT_EQ(r.err, FullDisk) << flag;
    }
}

// Under a file-size limit the writer is not killed: the write fails and is reported, and a
// table that would have grown past the limit keeps what it held.
TEST_F(WriteErrorsCli, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
    std::string lines;
    // Each answer takes at least a digit and a newline, so 20000 of them are 40000 bytes or more,
    // well past the 8192 that bash means by ulimit -f 8.
    for (int i = 0; i < 20000; ++i)
        lines += "2026-01-01 2026-12-31\n";
    const std::string out = m_home.file("out.txt");
    // Passing the limit raises SIGXFSZ, which ends a process by default; the write returns File
    // too large only when the signal is ignored or handled.
    ProcessOutcome r =
        inShell("ulimit -f 8; exec \"$@\" >'" + out + "'", {"count", "--batch"}, lines);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "quorvel: write error: File too large\n");

    ASSERT_EQ(run({"holidays", "add", "--date", "2026-12-25", "--desc", "Xmas"}).status, 0);
    // Taken and compared outside the limit; the failed preset must leave the Xmas entry and add
    // none of its own.
    const std::string before = run({"holidays", "defs"}).out;
    r = inShell("ulimit -f 1; exec \"$@\"",
                {"holidays", "preset", "us-federal", "--from", "1900", "--thru", "3999"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.rfind("quorvel: ", 0), 0u) << r.err;
    EXPECT_EQ(run({"holidays", "defs"}).out, before);
}

} // namespace
} // namespace quorvel::testing
