#include "QuorvelProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quorvel {
namespace {

// The real program as a coprocess: its standard input and output are pipes held here, so a
// test can write a query, wait for its answer and only then write the next.
class Coprocess {
public:
    Coprocess(const testing::TempDir& home, std::vector<std::string> args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        const char* binary = std::getenv("QUORVEL_BINARY");
        args.insert(args.begin(), binary ? binary : "quorvel");
        const std::string config = "QUORVEL_CONFIG_DIR=" + (home.path() / "config").string();
        const std::string runtime = "QUORVEL_RUNTIME_DIR=" + (home.path() / "runtime").string();
        const std::string homeDir = "HOME=" + home.path().string();
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[0]);
            close(in[1]);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (std::string& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            std::vector<std::string> env = {config, runtime, homeDir};
            std::vector<char*> envp;
            for (std::string& text : env)
                envp.push_back(text.data());
            envp.push_back(nullptr);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
    }
    ~Coprocess() {
        closeInput();
        if (m_out >= 0)
            close(m_out);
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Coprocess(const Coprocess&) = delete;
    Coprocess& operator=(const Coprocess&) = delete;

    bool write(const std::string& text) const {
        return ::write(m_in, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    // The next line of output, or what came before the program stopped answering (a minute
    // without a byte: it is waiting for more input, the fault this guards against).
    std::string readLine() {
        while (m_pending.find('\n') == std::string::npos) {
            pollfd ready{m_out, POLLIN, 0};
            if (poll(&ready, 1, 60'000) <= 0)
                return "(no answer) " + m_pending;
            char buffer[4096];
            const ssize_t n = read(m_out, buffer, sizeof buffer);
            if (n <= 0)
                return "(ended) " + m_pending;
            m_pending.append(buffer, static_cast<std::size_t>(n));
        }
        const std::size_t end = m_pending.find('\n');
        std::string line = m_pending.substr(0, end);
        m_pending.erase(0, end + 1);
        return line;
    }
    void closeInput() {
        if (m_in >= 0)
            close(m_in);
        m_in = -1;
    }
    // The exit status once the input is closed, and the most memory the program held, in KB.
    std::pair<int, long> finish() {
        closeInput();
        int status = 0;
        rusage usage{};
        wait4(m_pid, &status, 0, &usage);
        m_pid = -1;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss};
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_pending;
};

TEST(StreamingBatch, EachQueryIsAnsweredBeforeTheNextIsWritten) {
    struct Row {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> exchanges; // query, answer
    };
    const Row rows[] = {
        {{"count", "--batch"},
         {{"2000-01-01 2000-01-11\n", "10\t10 Days"},
          {"\n", ""},
          {"2000-01-01,2000-01-31\n", "30\t30 Days"}}},
        {{"count", "--batch", "--json"},
         {{"2000-01-01 2000-01-11\n",
           R"({"from":"2000-01-01","to":"2000-01-11","countable":10,"actual":{"years":0,"months":0,"weeks":0,"days":10,"text":"10 Days"}})"}}},
        {{"calc", "--batch"},
         {{"2000-01-01 +10 days\n", "2000-01-11"},
          {"2000-01-01 x days\n", "error: Expected START +N UNIT or START -N UNIT"},
          {"2000-01-01 +2 weeks\n", "2000-01-15"}}},
        {{"count", "--batch", "--csv"},
         {{"from,to\n", "from,to,countable,actual,error\r"},
          {"2000-01-01,2000-01-11\n", "2000-01-01,2000-01-11,10,10 Days,\r"}}},
        {{"format", "--batch", "--format", "0"}, {{"2000-01-01\n", "Saturday, January 1, 2000"}}},
    };
    for (const Row& row : rows) {
        const testing::TempDir home;
        Coprocess program(home, row.args);
        for (const auto& [query, answer] : row.exchanges) {
            ASSERT_TRUE(program.write(query));
            EXPECT_EQ(program.readLine(), answer) << row.args[0] << ": " << query;
        }
        EXPECT_EQ(program.finish().first, row.args[0] == "calc" ? 1 : 0) << row.args[0];
    }
}

TEST(StreamingBatch, ALineLongerThanAnyQueryIsAnsweredAtOnceAndSkippedUnkept) {
    const testing::TempDir home;
    Coprocess program(home, {"count", "--batch"});
    // No line break yet: the answer comes once the line is longer than any query can be.
    ASSERT_TRUE(program.write(std::string(600, 'x')));
    EXPECT_EQ(program.readLine(), "error: The line is longer than any query (512 bytes)");
    // The rest of it, 64 MB, is read past without being kept; the next line is answered.
    const std::string megabyte(1 << 20, 'x');
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(program.write(megabyte));
    ASSERT_TRUE(program.write("\n2000-01-01 2000-01-11\n"));
    EXPECT_EQ(program.readLine(), "10\t10 Days");
    // A long line that comes whole gets the same answer.
    ASSERT_TRUE(program.write(std::string(600, 'y') + "\n"));
    EXPECT_EQ(program.readLine(), "error: The line is longer than any query (512 bytes)");
    const auto [status, largestKb] = program.finish();
    EXPECT_EQ(status, 1); // a line failed
    // Against the same batch without the long line: the program's own size differs by build
    // (a sanitizer's shadow memory triples it), while a held line would add its 64 MB.
    Coprocess plain(home, {"count", "--batch"});
    ASSERT_TRUE(plain.write("2000-01-01 2000-01-11\n"));
    EXPECT_EQ(plain.readLine(), "10\t10 Days");
    const long plainKb = plain.finish().second;
    EXPECT_LT(largestKb, plainKb + 32L * 1024) << "the long line was held";
}

TEST(StreamingBatch, ABadFixedTodayIsRefused) {
    const testing::TempDir home;
    for (const char* today : {"2026-13-01", "1700-01-01", "tomorrow"}) {
        const testing::ProcessOutcome outcome = testing::runQuorvel(
            home.path(), {"format", "2000-01-01"}, "", {{"QUORVEL_TODAY", today}});
        EXPECT_EQ(outcome.status, 2) << today;
        EXPECT_EQ(outcome.err, "quorvel: QUORVEL_TODAY must be a date YYYY-MM-DD from 1752-09-14 "
                               "to 3999-12-31\n")
            << today;
        EXPECT_EQ(outcome.out, "");
    }
}

} // namespace
} // namespace quorvel
