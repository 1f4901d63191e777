// Budgets, each pair timed back to back in one iteration so both meet the same machine (the
// ratio counter is the first over the second):
// - `quorvel calc --batch` over a million "START +N days" lines takes at most 1.5 times
//   `quorvel count --batch` over a million "FROM TO" lines (CalcOverCount_budget_1.5);
// - `quorvel count --batch --csv` over the same pairs as "from,to" rows takes at most twice the
//   plain batch (CsvOverPlain_budget_2);
// - `quorvel count --batch --json` over the same lines takes at most 1.5 times the plain batch
//   (JsonOverPlain_budget_1_5).
// Both run the whole command as main does, Monday to Friday with 10,000 holidays and hol 0.

#include "BatchInput.h"
#include "CommandRun.h"
#include "PairedRuns.h"
#include "TempDir.h"
#include "cli/Commands.h"
#include "date/IsoDate.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;

enum class Answers { Plain, Csv, JsonLines };

// The command's words after "quorvel": the criteria and 10,000 --holiday options, in `dir`.
std::vector<std::string> commandWords(const char* command, const testing::TempDir& dir,
                                      Answers answers = Answers::Plain) {
    std::vector<std::string> words = {
        "quorvel", command,    "--batch",           "--days",       "1111100",          "--hol",
        "0",       "--db-dir", dir.path().string(), "--config-dir", dir.path().string()};
    if (answers == Answers::Csv)
        words.emplace_back("--csv");
    else if (answers == Answers::JsonLines)
        words.emplace_back("--json");
    std::mt19937_64 random(1752);
    for (int i = 0; i < 10'000; ++i) {
        words.emplace_back("--holiday");
        words.push_back(isoDate(randomDate(random)));
    }
    return words;
}

// Seconds the whole command takes on `input`; a negative number when a line was not answered.
double timedRun(const std::vector<std::string>& words, const std::string& input) {
    CommandRun command(words, input);
    const auto start = Clock::now();
    const int status = command.run();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return status == 0 ? seconds : -1.0;
}

// A million "START +N days" lines, starts and amounts drawn so that every answer is in range.
const std::string& millionCalcLines() {
    static const std::string input = [] {
        std::mt19937_64 random(2000);
        const auto earliest = static_cast<std::int64_t>(TDate(1, 1, 1800).julian());
        const auto latest = static_cast<std::int64_t>(TDate(31, 12, 3900).julian());
        std::uniform_int_distribution<std::int64_t> day(earliest, latest);
        std::uniform_int_distribution<int> amount(0, 99'999);
        std::string text;
        text.reserve(30'000'000);
        for (int i = 0; i < 1'000'000; ++i) {
            text += isoDate(TDate(static_cast<std::uint32_t>(day(random))));
            text += amount(random) % 2 == 0 ? " +" : " -";
            text += std::to_string(amount(random) % 10'000 + 1);
            text += " days\n";
        }
        return text;
    }();
    return input;
}

// The million "FROM TO" pairs as CSV rows under a "from,to" header.
const std::string& millionCsvRows() {
    static const std::string input = [] {
        std::string text = "from,to\r\n" + millionLines();
        std::replace(text.begin(), text.end(), ' ', ',');
        return text;
    }();
    return input;
}

// The whole command `measured` against the whole command `reference`, each on its input.
void pairedCommands(benchmark::State& state, const std::vector<std::string>& measured,
                    const std::string& measuredInput, const std::vector<std::string>& reference,
                    const std::string& referenceInput) {
    pairedRuns(
        state, {"measured", "against", "every line should be answered"},
        [&] { return timedRun(measured, measuredInput); },
        [&] { return timedRun(reference, referenceInput); });
}

void CalcOverCount_budget_1_5(benchmark::State& state) {
    const testing::TempDir dir;
    pairedCommands(state, commandWords("calc", dir), millionCalcLines(), commandWords("count", dir),
                   millionLines());
}
BENCHMARK(CalcOverCount_budget_1_5)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void CsvOverPlain_budget_2(benchmark::State& state) {
    const testing::TempDir dir;
    pairedCommands(state, commandWords("count", dir, Answers::Csv), millionCsvRows(),
                   commandWords("count", dir), millionLines());
}
BENCHMARK(CsvOverPlain_budget_2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void JsonOverPlain_budget_1_5(benchmark::State& state) {
    const testing::TempDir dir;
    pairedCommands(state, commandWords("count", dir, Answers::JsonLines), millionLines(),
                   commandWords("count", dir), millionLines());
}
BENCHMARK(JsonOverPlain_budget_1_5)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
