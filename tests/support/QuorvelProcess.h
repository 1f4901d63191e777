#pragma once

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quorvel::testing {

struct ProcessOutcome {
    int status = -1; // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A started program: its pid and the files its standard output and error go to.
struct StartedQuorvel {
    pid_t pid = -1;
    std::string outFile;
    std::string errFile;
};

// This process's environment as "NAME=value" texts.
inline std::vector<std::string> currentEnvironment() {
    std::vector<std::string> texts;
    for (char** entry = environ; *entry; ++entry)
        texts.emplace_back(*entry);
    return texts;
}

// Starts `args[0]` (a path) with `args`, the environment `environment` ("NAME=value" texts)
// and `input` on standard input; its output goes to files in `scratch`, named apart by `name`.
inline StartedQuorvel startProgram(const std::filesystem::path& scratch,
                                   std::vector<std::string> args,
                                   std::vector<std::string> environment,
                                   const std::string& input = "", const std::string& name = "") {
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> p;
        for (auto& text : texts)
            p.push_back(text.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> envp = pointers(environment);
    std::vector<char*> argv = pointers(args);

    const std::string inFile = (scratch / ("stdin" + name)).string();
    StartedQuorvel started{-1, (scratch / ("stdout" + name)).string(),
                           (scratch / ("stderr" + name)).string()};
    std::ofstream(inFile, std::ios::binary) << input;
    started.pid = fork();
    if (started.pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL); // a test that dies takes its windows with it
        const int in = open(inFile.c_str(), O_RDONLY);
        const int out = open(started.outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(started.errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0)
            _exit(127);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return started;
}

// The environment runQuorvel gives the program (see startQuorvel).
inline std::vector<std::string>
quorvelEnvironment(const std::filesystem::path& home,
                   const std::map<std::string, std::string>& environment) {
    std::map<std::string, std::string> variables;
    for (const std::string& text : currentEnvironment()) {
        const auto equals = text.find('=');
        variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    variables["HOME"] = (home / "home").string();
    variables["XDG_CONFIG_HOME"] = (home / "xdg").string();
    variables["XDG_DATA_HOME"] = (home / "xdg-data").string();
    variables.erase("QUORVEL_DB_DIR");
    variables["QUORVEL_CONFIG_DIR"] = (home / "config").string();
    variables["QUORVEL_RUNTIME_DIR"] = (home / "runtime").string();
    // The program follows the locale; tests name theirs, else they get the C locale's ways.
    variables.erase("LC_ALL");
    variables.erase("LC_TIME");
    variables["LANG"] = "C.UTF-8";
    for (const auto& [key, value] : environment) {
        if (value.empty())
            variables.erase(key);
        else
            variables[key] = value;
    }
    std::vector<std::string> envText;
    for (const auto& [key, value] : variables)
        envText.push_back(key + "=" + value);
    return envText;
}

// Starts the real program (its path in QUORVEL_BINARY, set by ctest) with `input` on standard
// input. Everything it could touch of the user's is moved into `home`: HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME (the holiday table's usual place; QUORVEL_DB_DIR is unset), the settings store
// (QUORVEL_CONFIG_DIR) and the instance slots (QUORVEL_RUNTIME_DIR). Then
// `environment` is applied; an empty value there unsets the variable. `name` keeps the output
// files of several programs running at once apart.
inline StartedQuorvel startQuorvel(const std::filesystem::path& home, std::vector<std::string> args,
                                   const std::string& input = "",
                                   const std::map<std::string, std::string>& environment = {},
                                   const std::string& name = "") {
    const char* binary = std::getenv("QUORVEL_BINARY");
    if (!binary) {
        ADD_FAILURE() << "QUORVEL_BINARY is not set";
        return {};
    }
    std::vector<std::string> envText = quorvelEnvironment(home, environment);
    args.insert(args.begin(), binary);
    return startProgram(home, std::move(args), std::move(envText), input, name);
}

// Waits for a started program to end.
inline ProcessOutcome finish(const StartedQuorvel& started) {
    if (started.pid <= 0)
        return {}; // never started: waiting would take any child
    int status = 0;
    waitpid(started.pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(started.outFile),
            slurp(started.errFile)};
}

// Runs a program to its end (see startProgram).
inline ProcessOutcome runProgram(const std::filesystem::path& scratch,
                                 std::vector<std::string> args,
                                 std::vector<std::string> environment,
                                 const std::string& input = "") {
    return finish(startProgram(scratch, std::move(args), std::move(environment), input));
}

// The program `name` in a folder of PATH, or empty when none has it.
inline std::filesystem::path findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    const std::string folders = path ? path : "";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        std::filesystem::path candidate =
            std::filesystem::path(folders.substr(start, end - start)) / name;
        if (end > start && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// Runs the real program as runQuorvel does, inside `bash -c SCRIPT`, where "$@" is the program
// and its arguments (for a redirection or a limit: `ulimit -f 8; exec "$@" >/dev/full`).
inline ProcessOutcome runQuorvelInShell(const std::filesystem::path& home,
                                        const std::string& script, std::vector<std::string> args,
                                        const std::string& input = "") {
    const char* binary = std::getenv("QUORVEL_BINARY");
    if (!binary) {
        ADD_FAILURE() << "QUORVEL_BINARY is not set";
        return {};
    }
    args.insert(args.begin(), {"-c", script, "quorvel", binary});
    args.insert(args.begin(), "/bin/bash");
    return finish(startProgram(home, std::move(args), quorvelEnvironment(home, {}), input));
}

// Runs the real program to its end (see startQuorvel).
inline ProcessOutcome runQuorvel(const std::filesystem::path& home, std::vector<std::string> args,
                                 const std::string& input = "",
                                 const std::map<std::string, std::string>& environment = {}) {
    return finish(startQuorvel(home, std::move(args), input, environment));
}

// A usage error as the command line gives it: exit status 2, nothing on standard output, one
// line naming the fault and the pointer to `command`'s help.
inline ::testing::AssertionResult isUsageError(const ProcessOutcome& outcome,
                                               const std::string& command) {
    const std::string pointer =
        "Try 'quorvel " + command + (command.empty() ? "" : " ") + "--help'.\n";
    const std::size_t lineEnd = outcome.err.find('\n');
    if (outcome.status == 2 && outcome.out.empty() && outcome.err.rfind("quorvel: ", 0) == 0 &&
        lineEnd != std::string::npos && outcome.err.substr(lineEnd + 1) == pointer)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "status " << outcome.status << ", out '" << outcome.out
                                         << "', err '" << outcome.err << "'";
}

} // namespace quorvel::testing
