#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <string>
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

// Runs the real program (its path in QUORVEL_BINARY, set by ctest) with `input` on standard
// input. Everything it could touch of the user's is moved into `home`: HOME, XDG_CONFIG_HOME,
// the settings store (QUORVEL_CONFIG_DIR) and the instance slots (QUORVEL_RUNTIME_DIR). Then
// `environment` is applied; an empty value there unsets the variable.
inline ProcessOutcome runQuorvel(const std::filesystem::path& home, std::vector<std::string> args,
                                 const std::string& input = "",
                                 const std::map<std::string, std::string>& environment = {}) {
    const char* binary = std::getenv("QUORVEL_BINARY");
    if (!binary) {
        ADD_FAILURE() << "QUORVEL_BINARY is not set";
        return {};
    }
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    variables["HOME"] = (home / "home").string();
    variables["XDG_CONFIG_HOME"] = (home / "xdg").string();
    variables["QUORVEL_CONFIG_DIR"] = (home / "config").string();
    variables["QUORVEL_RUNTIME_DIR"] = (home / "runtime").string();
    for (const auto& [name, value] : environment) {
        if (value.empty())
            variables.erase(name);
        else
            variables[name] = value;
    }
    std::vector<std::string> envText;
    for (const auto& [name, value] : variables)
        envText.push_back(name + "=" + value);
    args.insert(args.begin(), binary);
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> p;
        for (auto& text : texts)
            p.push_back(text.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> envp = pointers(envText);
    std::vector<char*> argv = pointers(args);

    const std::string inFile = (home / "stdin").string();
    const std::string outFile = (home / "stdout").string();
    const std::string errFile = (home / "stderr").string();
    std::ofstream(inFile, std::ios::binary) << input;
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inFile.c_str(), O_RDONLY);
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0)
            _exit(127);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(outFile), slurp(errFile)};
}

} // namespace quorvel::testing
