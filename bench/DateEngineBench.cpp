// Budget: every single calculation or count under 20 us, whatever the span, with 10,000 marked
// holidays. The literal one-day-at-a-time walk is measured beside it for comparison.

#include "../tests/date/ReferenceWalk.h"
#include "date/CalcEngine.h"
#include "date/CountableDays.h"
#include "date/MarkedDaySet.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace quorvel {
namespace {

constexpr std::int64_t Earliest = EarliestDate.julian();
constexpr std::int64_t Latest = LatestDate.julian();

CountCriteria make(std::uint8_t mask, int hol, int early, int late, int skip = 0) {
    CountCriteria c;
    for (int i = 0; i < 7; ++i)
        c.days[i] = (mask >> i) & 1;
    c.hol = hol;
    c.early = early;
    c.late = late;
    c.setSkipCode(skip);
    c.refresh();
    return c;
}

constexpr std::uint8_t ThursdayOnly = 1u << 3;
constexpr std::uint8_t MondayToFriday = 0x1F;

// 10,000 distinct dates spread over the range; with `weekday` set, all on that weekday.
MarkedDaySet spreadHolidays(int weekday = 0) {
    std::mt19937_64 random(1752);
    std::vector<TDate> days;
    while (days.size() < 10000) {
        std::int64_t d = std::uniform_int_distribution<std::int64_t>(Earliest, Latest)(random);
        if (weekday != 0)
            d -= (isoNumber(TDate::weekdayOf(d)) - weekday + 7) % 7;
        if (d >= Earliest)
            days.push_back(TDate(static_cast<std::uint32_t>(d)));
        if (days.size() % 1000 == 0) {
            std::sort(days.begin(), days.end());
            days.erase(std::unique(days.begin(), days.end()), days.end());
        }
    }
    return MarkedDaySet(days);
}

// The walk's worst: 820808 counted Thursdays from 14 Sep 1752 (about 5.7 million dates).
void WorstCalcArithmetic(benchmark::State& state) {
    const MarkedDaySet holidays = spreadHolidays();
    const CountCriteria c = make(ThursdayOnly, 0, 0, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(dayEngine(EarliestDate, 820808, PlusMinus::Plus, c, holidays));
}
BENCHMARK(WorstCalcArithmetic);

void WorstCalcWalk(benchmark::State& state) {
    const MarkedDaySet holidays = spreadHolidays();
    const CountCriteria c = make(ThursdayOnly, 0, 0, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::walkDays(EarliestDate, 820808, 1, c, holidays));
    state.SetLabel("literal walk");
}
BENCHMARK(WorstCalcWalk)->Unit(benchmark::kMillisecond);

// The arithmetic's own worst: the longest span whose answer is still in range, every holiday
// on the one counted weekday, so the search bisects across the whole calendar.
std::int32_t lastReachableAmount(const CountCriteria& c, const MarkedDaySet& holidays) {
    return static_cast<std::int32_t>(countableDays(EarliestDate, LatestDate - 7, c, holidays));
}

void LongestInRangeCalc(benchmark::State& state) {
    const MarkedDaySet holidays = spreadHolidays(4);
    const CountCriteria c = make(ThursdayOnly, 0, 0, 1);
    const std::int32_t amount = lastReachableAmount(c, holidays);
    const PlusMinus d = state.range(0) > 0 ? PlusMinus::Plus : PlusMinus::Minus;
    const TDate start = state.range(0) > 0 ? EarliestDate : LatestDate;
    if (!dayEngine(start, amount, d, c, holidays).ok())
        state.SkipWithError("the answer should lie inside the range");
    for (auto _ : state)
        benchmark::DoNotOptimize(dayEngine(start, amount, d, c, holidays));
    state.SetLabel(state.range(0) > 0 ? "forward" : "backward");
}
BENCHMARK(LongestInRangeCalc)->Arg(1)->Arg(-1);

void LongestInRangeCalcWalk(benchmark::State& state) {
    const MarkedDaySet holidays = spreadHolidays(4);
    const CountCriteria c = make(ThursdayOnly, 0, 0, 1);
    const std::int32_t amount = lastReachableAmount(c, holidays);
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::walkDays(EarliestDate, amount, 1, c, holidays));
    state.SetLabel("literal walk");
}
BENCHMARK(LongestInRangeCalcWalk)->Unit(benchmark::kMillisecond);

// Skipping over a run of 10,000 consecutive marked days.
void SkipOverHolidayRun(benchmark::State& state) {
    std::vector<TDate> run;
    run.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        run.push_back(TDate(1, 1, 2000) + i);
    const MarkedDaySet holidays(run);
    const CountCriteria c = make(0x7F, 1, 0, 1, 1);
    if (dayEngine(TDate(31, 12, 1999), 1, PlusMinus::Plus, c, holidays).date !=
        TDate(1, 1, 2000) + 10000)
        state.SkipWithError("the skip should end after the run");
    for (auto _ : state)
        benchmark::DoNotOptimize(dayEngine(TDate(31, 12, 1999), 1, PlusMinus::Plus, c, holidays));
}
BENCHMARK(SkipOverHolidayRun);

void CountWholeRange(benchmark::State& state) {
    const MarkedDaySet holidays = spreadHolidays();
    const CountCriteria c = make(MondayToFriday, 0, 0, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(countableDays(EarliestDate, LatestDate, c, holidays));
}
BENCHMARK(CountWholeRange);

void CountWholeRangeWalk(benchmark::State& state) {
    const MarkedDaySet holidays = spreadHolidays();
    const CountCriteria c = make(MondayToFriday, 0, 0, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(reference::countDays(EarliestDate, LatestDate, c, holidays));
    state.SetLabel("literal count");
}
BENCHMARK(CountWholeRangeWalk)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
