#pragma once

#include <benchmark/benchmark.h>
#include <string>

namespace quorvel {

// What a paired benchmark names its two runs in its counters, and says when one fails.
struct PairNames {
    const char* measured;  // "<measured>_ms"
    const char* reference; // "<reference>_ms"
    const char* failure;   // the error a failed run reports
};

// Runs `measured` and then `reference` in each iteration, so that both meet the same machine,
// and reports their mean times and `ratio`, the first's total over the second's. Each run
// returns its seconds, or a negative number when it failed. The iteration's time (manual
// time) is the measured run's.
template <typename Measured, typename Reference>
void pairedRuns(benchmark::State& state, const PairNames& names, Measured&& measured,
                Reference&& reference) {
    double measuredTotal = 0;
    double referenceTotal = 0;
    for (auto _ : state) {
        const double a = measured();
        const double b = reference();
        if (a < 0 || b < 0) {
            state.SkipWithError(names.failure);
            return;
        }
        measuredTotal += a;
        referenceTotal += b;
        state.SetIterationTime(a);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters[std::string(names.measured) + "_ms"] = 1000 * measuredTotal / runs;
    state.counters[std::string(names.reference) + "_ms"] = 1000 * referenceTotal / runs;
    state.counters["ratio"] = measuredTotal / referenceTotal;
}

} // namespace quorvel
