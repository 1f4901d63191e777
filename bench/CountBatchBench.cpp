// Budget: one million "FROM TO" lines answered end to end (parsing, counting with 10,000 marked
// holidays and hol 0, the Actual text, printing) in under 150 ms; as JSON Lines (--json), on the
// command's own path through streams, in at most 1.5 times the plain lines of the same Actual
// unit (into one string, the JSON's five times larger output is mostly the string's copying).
// Answering as each line comes (flushing before a read that could wait) costs the batch through a
// pipe at most 10 %.

#include "BatchInput.h"
#include "CountingSink.h"
#include "cli/CountBatch.h"
#include "date/IsoDate.h"
#include "date/MarkedDaySet.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ext/stdio_filebuf.h>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quorvel {
namespace {

const MarkedDaySet& tenThousandHolidays() {
    static const MarkedDaySet holidays = [] {
        std::mt19937_64 random(1752);
        std::vector<TDate> days;
        days.reserve(10'500);
        for (int i = 0; i < 10'500; ++i)
            days.push_back(randomDate(random));
        std::sort(days.begin(), days.end());
        days.erase(std::unique(days.begin(), days.end()), days.end());
        days.resize(10'000);
        return MarkedDaySet(days);
    }();
    return holidays;
}

CountCriteria weekdaysWithoutHolidays() {
    CountCriteria c;
    c.days = {1, 1, 1, 1, 1, 0, 0};
    c.hol = 0;
    c.refresh();
    return c;
}

// The batch function over the whole input buffer; range(0) is the Actual index, range(1) the
// format (0 plain, 1 JSON Lines).
void CountBatchMillionLines(benchmark::State& state) {
    const std::string& input = millionLines();
    const MarkedDaySet& holidays = tenThousandHolidays();
    const CountCriteria c = weekdaysWithoutHolidays();
    const int actual = static_cast<int>(state.range(0));
    const cli::BatchFormat format =
        state.range(1) == 1 ? cli::BatchFormat::JsonLines : cli::BatchFormat::Plain;
    // One untimed batch first, so that the output's memory is in place: the timing is the
    // answering, not the string's growth into fresh pages.
    std::string output;
    cli::countBatch(input, c, holidays, actual, output, format);
    for (auto _ : state) {
        output.clear();
        if (cli::countBatch(input, c, holidays, actual, output, format) !=
            cli::BatchStatus::AllAnswered)
            state.SkipWithError("every line should be answered");
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
BENCHMARK(CountBatchMillionLines)
    ->ArgsProduct({{0, 3}, {0, 1}})
    ->ArgNames({"actual", "json"})
    ->Unit(benchmark::kMillisecond);

// The command's own path: the input read from a stream in blocks, answered, written out.
void CountBatchMillionLinesThroughStreams(benchmark::State& state) {
    const MarkedDaySet& holidays = tenThousandHolidays();
    const CountCriteria c = weekdaysWithoutHolidays();
    for (auto _ : state) {
        state.PauseTiming();
        std::istringstream in(millionLines());
        CountingSink sink;
        std::ostream out(&sink);
        state.ResumeTiming();
        cli::CountBatch batch(c, holidays, static_cast<int>(state.range(0)),
                              state.range(1) == 1 ? cli::BatchFormat::JsonLines
                                                  : cli::BatchFormat::Plain);
        if (batch.answer(in, out) != cli::BatchStatus::AllAnswered)
            state.SkipWithError("every line should be answered");
        benchmark::DoNotOptimize(sink.written);
    }
}
BENCHMARK(CountBatchMillionLinesThroughStreams)
    ->ArgsProduct({{0, 3}, {0, 1}})
    ->ArgNames({"actual", "json"})
    ->Unit(benchmark::kMillisecond);

// The same through a pipe, as `producer | quorvel count --batch` reads it: the input comes a
// pipe's buffer at a time, so reads find nothing ready now and then and flush the answers first.
void CountBatchMillionLinesThroughAPipe(benchmark::State& state) {
    const MarkedDaySet& holidays = tenThousandHolidays();
    const CountCriteria c = weekdaysWithoutHolidays();
    const std::string& input = millionLines();
    for (auto _ : state) {
        int ends[2];
        if (pipe(ends) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        std::thread producer([&input, fd = ends[1]] {
            for (std::size_t at = 0; at < input.size();) {
                const ssize_t n = write(fd, input.data() + at, input.size() - at);
                if (n <= 0)
                    break;
                at += static_cast<std::size_t>(n);
            }
            close(fd);
        });
        __gnu_cxx::stdio_filebuf<char> source(ends[0], std::ios::in);
        std::istream in(&source);
        CountingSink sink;
        std::ostream out(&sink);
        cli::CountBatch batch(c, holidays, 0);
        if (batch.answer(in, out) != cli::BatchStatus::AllAnswered)
            state.SkipWithError("every line should be answered");
        producer.join();
        benchmark::DoNotOptimize(sink.written);
    }
}
BENCHMARK(CountBatchMillionLinesThroughAPipe)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
