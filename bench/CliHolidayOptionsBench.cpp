// Budget: `quorvel count --batch` with 10,000 --holiday options (Monday to Friday, hol 0)
// answers a million "FROM TO" lines through its streams in under 150 ms, at most the time
// numpy's vectorized busday_count takes on the same data (bench/busday_count_numpy.py); the
// start-up with the 10,000 options alone takes under 20 ms.

#include "BatchInput.h"
#include "CommandRun.h"
#include "TempDir.h"
#include "cli/Commands.h"
#include "date/IsoDate.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace quorvel {
namespace {

std::vector<std::string> holidayWords() {
    std::mt19937_64 random(1752);
    std::vector<std::string> words;
    for (int i = 0; i < 10'000; ++i) {
        words.emplace_back("--holiday");
        words.push_back(isoDate(randomDate(random)));
    }
    return words;
}

// The whole command as main runs it; range(0) is the number of input lines.
void CountBatchWithHolidayOptions(benchmark::State& state) {
    const testing::TempDir dir;
    std::vector<std::string> words = {
        "quorvel", "count",    "--batch",           "--days",       "1111100",          "--hol",
        "0",       "--db-dir", dir.path().string(), "--config-dir", dir.path().string()};
    const std::vector<std::string> holidays = holidayWords();
    words.insert(words.end(), holidays.begin(), holidays.end());
    const std::string input = state.range(0) == 0 ? std::string() : millionLines();
    for (auto _ : state) {
        state.PauseTiming();
        CommandRun command(words, input);
        state.ResumeTiming();
        if (command.run() != 0)
            state.SkipWithError("every line should be answered");
    }
}
BENCHMARK(CountBatchWithHolidayOptions)
    ->Arg(0)
    ->Arg(1'000'000)
    ->ArgName("lines")
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
