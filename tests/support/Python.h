#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace quorvel::testing {

// Debian's Python, which has the packages the set-up installs (python3-icalendar); another
// python3 first on PATH may lack them.
inline std::string debianPython() {
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

struct PythonOutcome {
    int status = -1;    // 0 when it ran and succeeded
    std::string output; // standard output and error
};

// Runs Debian's Python with `arguments` (paths without quotes in them).
inline PythonOutcome runPython(const std::string& arguments) {
    PythonOutcome outcome;
    const std::string command = debianPython() + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        outcome.output.append(buffer, n);
    outcome.status = pclose(pipe);
    return outcome;
}

} // namespace quorvel::testing
