// Budget: a single `quorvel count --from 2027-03-01 --to 2027-03-31`, the whole process, takes
// at most twice `date -d 2027-03-01 +%F` (CountOverDate_budget_2: the median over the pairs of
// the two processes' CPU time, user and system, as the kernel accounts it). Each iteration
// starts one and then the other, so both meet the same machine; the wall-clock ratio is shown
// beside it. The same command with a settings store and a holiday table in the home, and
// numpy's busday_count as a whole Python process, are timed the same way for comparison.
#include "TempDir.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double cpu = -1; // seconds, user and system
    double wall = -1;
};

// The environment of this process with `changes` over it (an empty value removes a variable).
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value.empty())
            variables.erase(name);
        else
            variables[name] = value;
    }
    std::vector<std::string> out;
    for (const auto& [name, value] : variables)
        out.push_back(name + "=" + value);
    return out;
}

// One whole process, its output thrown away; nothing when it could not run or failed.
Timing timedProcess(std::vector<std::string> args, std::vector<std::string> environment) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime) + seconds(usage.ru_stime), wall};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

const std::vector<std::string> DateCommand = {"/usr/bin/date", "-d", "2027-03-01", "+%F"};

// A home of its own: nothing of the user's settings or holidays is read.
std::vector<std::string> homeEnvironment(const quorvel::testing::TempDir& home) {
    return environmentWith({{"HOME", home.path().string()},
                            {"XDG_CONFIG_HOME", home.file("config")},
                            {"XDG_DATA_HOME", home.file("data")},
                            {"QUORVEL_RUNTIME_DIR", home.file("runtime")},
                            {"QUORVEL_CONFIG_DIR", ""},
                            {"QUORVEL_DB_DIR", ""}});
}

// Runs `first` and then `date` each iteration; the iteration's time is the first's wall time.
void pairedWithDate(benchmark::State& state, const std::vector<std::string>& first,
                    const std::vector<std::string>& environment) {
    std::vector<double> cpuRatios, wallRatios, cpu, wall, dateCpu;
    for (auto _ : state) {
        const Timing a = timedProcess(first, environment);
        const Timing b = timedProcess(DateCommand, environment);
        if (a.cpu < 0 || b.cpu < 0) {
            state.SkipWithError("a process failed");
            return;
        }
        // The kernel accounts CPU time in microseconds: a run under one is counted as one.
        cpuRatios.push_back(std::max(a.cpu, 1e-6) / std::max(b.cpu, 1e-6));
        wallRatios.push_back(a.wall / b.wall);
        cpu.push_back(a.cpu);
        wall.push_back(a.wall);
        dateCpu.push_back(b.cpu);
        state.SetIterationTime(a.wall);
    }
    state.counters["cpu_ms"] = 1000 * median(cpu);
    state.counters["wall_ms"] = 1000 * median(wall);
    state.counters["date_cpu_ms"] = 1000 * median(dateCpu);
    state.counters["ratio"] = median(cpuRatios);
    state.counters["wall_ratio"] = median(wallRatios);
}

std::vector<std::string> countCommand() {
    return {QUORVEL_BINARY_PATH, "count", "--from", "2027-03-01", "--to", "2027-03-31"};
}

void CountOverDate_budget_2(benchmark::State& state) {
    const quorvel::testing::TempDir home;
    pairedWithDate(state, countCommand(), homeEnvironment(home));
}
BENCHMARK(CountOverDate_budget_2)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// A user who has stored settings and a year's federal holidays.
void CountWithStoresOverDate(benchmark::State& state) {
    const quorvel::testing::TempDir home;
    const auto environment = homeEnvironment(home);
    if (timedProcess({QUORVEL_BINARY_PATH, "settings", "set", "count.holidays", "off"}, environment)
                .cpu < 0 ||
        timedProcess({QUORVEL_BINARY_PATH, "holidays", "preset", "us-federal", "--from", "2027",
                      "--thru", "2027"},
                     environment)
                .cpu < 0) {
        state.SkipWithError("the stores could not be written");
        return;
    }
    pairedWithDate(state, countCommand(), environment);
}
BENCHMARK(CountWithStoresOverDate)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void NumpyOverDate(benchmark::State& state) {
    const quorvel::testing::TempDir home;
    pairedWithDate(state,
                   {"/usr/bin/python3", "-c",
                    "import numpy as np; print(np.busday_count('2027-03-01','2027-03-31'))"},
                   homeEnvironment(home));
}
BENCHMARK(NumpyOverDate)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
