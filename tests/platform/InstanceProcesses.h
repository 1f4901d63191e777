#pragma once

// Real processes for the instance-limit tests: the test program re-runs itself as a Quorvel
// instance that takes its count at start-up and holds it until told to exit or killed.

#include "TempDir.h"
#include "platform/InstanceLimit.h"
#include "platform/InstanceSemaphore.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quorvel::testing {

inline constexpr const char* InstanceChildVariable = "QUORVEL_TEST_INSTANCE_CHILD";

// Sets an environment variable (or removes it, for nullopt) and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        apply(value);
    }
    ~ScopedEnv() { apply(m_old); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void apply(const std::optional<std::string>& value) {
        if (value)
            setenv(m_name, value->c_str(), 1);
        else
            unsetenv(m_name);
    }

    const char* m_name;
    std::optional<std::string> m_old;
};

// A private runtime folder for the semaphore, inherited by every child started meanwhile.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder() : m_env("QUORVEL_RUNTIME_DIR", m_dir.path().string()) {}
    const TempDir& dir() const { return m_dir; }

private:
    TempDir m_dir;
    ScopedEnv m_env;
};

// The child's side: reports how start-up went on standard output ("acquired", "limit",
// "nohandle"), exits 18 when refused, otherwise holds its count until standard input closes.
inline int runInstanceChild() {
    InstanceSemaphore semaphore;
    const InstanceLimit outcome = takeInstanceCount(semaphore);
    const char* report = outcome == InstanceLimit::Acquired       ? "acquired\n"
                         : outcome == InstanceLimit::LimitReached ? "limit\n"
                                                                  : "nohandle\n";
    if (write(STDOUT_FILENO, report, std::strlen(report)) < 0)
        return 1;
    if (outcome == InstanceLimit::LimitReached)
        return StartRefusedExitStatus;
    char ignored = 0;
    while (read(STDIN_FILENO, &ignored, 1) > 0) {
    }
    return 0;
}

// Called while the test program starts: acts as the child when asked and never returns then.
inline bool runInstanceChildIfAsked() {
    if (std::getenv(InstanceChildVariable))
        _exit(runInstanceChild());
    return false;
}

// The parent's side of one child instance.
class ChildInstance {
public:
    ChildInstance() {
        int toChild[2] = {-1, -1};
        int fromChild[2] = {-1, -1};
        if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

        std::string role = std::string(InstanceChildVariable) + "=1";
        std::vector<char*> env;
        for (char** entry = environ; *entry; ++entry)
            env.push_back(*entry);
        env.push_back(role.data());
        env.push_back(nullptr);
        char program[] = "/proc/self/exe";
        char* argv[] = {program, nullptr};
        if (posix_spawn(&m_pid, program, &actions, nullptr, argv, env.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);

        close(toChild[0]);
        close(fromChild[1]);
        m_toChild = toChild[1];
        m_fromChild = fromChild[0];
    }

    ~ChildInstance() {
        if (m_pid > 0)
            kill();
        closeFd(m_toChild);
        closeFd(m_fromChild);
    }
    ChildInstance(const ChildInstance&) = delete;
    ChildInstance& operator=(const ChildInstance&) = delete;

    // The child's start-up report, or "timeout" after 10 s without one.
    std::string report() {
        std::string line;
        char c = 0;
        pollfd ready{m_fromChild, POLLIN, 0};
        while (poll(&ready, 1, 10000) == 1 && read(m_fromChild, &c, 1) == 1 && c != '\n')
            line += c;
        return c == '\n' ? line : "timeout";
    }

    // Lets the child exit normally; its exit status.
    int finish() {
        closeFd(m_toChild);
        const int status = reap();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // SIGKILL, so nothing of the child's own runs any more; true when it died of it.
    bool kill() {
        ::kill(m_pid, SIGKILL);
        const int status = reap();
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    int reap() {
        int status = 0;
        if (m_pid <= 0 || waitpid(m_pid, &status, 0) != m_pid)
            status = -1;
        m_pid = -1;
        return status;
    }
    static void closeFd(int& fd) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }

    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
};

} // namespace quorvel::testing
