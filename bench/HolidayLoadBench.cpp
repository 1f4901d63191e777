// Budgets: loading 200 recurring definitions over 1752..3999 (about 450,000 occurrences)
// under 150 ms; one IsHoliday question under 50 ns. Release build.
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/RowList.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <tuple>
#include <vector>

namespace {

using namespace quorvel;

enum class Mix {
    // Fixed dates with and without weekend shifts, weekday-of-week rules and the three feasts:
    // shifted days and weekday rules land on other definitions' dates, about 55,000 conflicts.
    AllRules,
    // 200 fixed dates without shifts: no conflicts.
    FixedDates,
};

// 200 definitions on distinct month-days, each over every year 1752..3999.
std::vector<HolidayRow> twoHundredDefinitions(Mix mix) {
    std::vector<HolidayRow> rows;
    for (int i = 0; i < 200; ++i) {
        HolidayRow row;
        row.year = 1800 + i;
        row.month = 1 + i % 12;
        row.day = 1 + (i / 12) * 3 % 28; // 200 distinct month-days spread over each month
        row.description = "Definition " + std::to_string(i);
        row.fromYear = 1752;
        row.thruYear = 3999;
        // Codes as numbers: "" (0) no option, "1".."5" the rules.
        int type = i < 140 ? 1 : i < 197 ? 2 : 3 + i % 3;
        int parm = i < 140 ? i % 3 : i < 197 ? (i + 1) % 2 : 0;
        if (mix == Mix::FixedDates)
            type = 1, parm = 0;
        row.recurType = std::to_string(type);
        row.recurParm = parm == 0 ? std::string() : std::to_string(parm);
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(), [](const HolidayRow& a, const HolidayRow& b) {
        return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
    });
    return rows;
}

const std::vector<HolidayRow>& definitions(Mix mix = Mix::AllRules) {
    static const std::vector<HolidayRow> allRules = twoHundredDefinitions(Mix::AllRules);
    static const std::vector<HolidayRow> fixedDates = twoHundredDefinitions(Mix::FixedDates);
    return mix == Mix::AllRules ? allRules : fixedDates;
}

const HolidayCalendar& loadedCalendar() {
    static const HolidayCalendar calendar = [] {
        HolidayCalendar c;
        RowList rows(definitions());
        c.LoadHolidays(rows);
        return c;
    }();
    return calendar;
}

void BM_LoadHolidays(benchmark::State& state, Mix mix) {
    HolidayCalendar calendar;
    for (auto _ : state) {
        RowList rows(definitions(mix));
        calendar.LoadHolidays(rows);
        benchmark::DoNotOptimize(calendar.days().size());
    }
    state.counters["marked"] = static_cast<double>(calendar.days().size());
    state.counters["conflicts"] = static_cast<double>(calendar.conflicts().size());
    state.counters["occurrences"] =
        static_cast<double>(calendar.days().size() + calendar.conflicts().size());
}
BENCHMARK_CAPTURE(BM_LoadHolidays, AllRules, Mix::AllRules)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadHolidays, FixedDates, Mix::FixedDates)->Unit(benchmark::kMillisecond);

// The first load at start-up, into a calendar that never held anything.
void BM_FirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        HolidayCalendar calendar;
        RowList rows(definitions());
        calendar.LoadHolidays(rows);
        benchmark::DoNotOptimize(calendar.days().size());
    }
}
BENCHMARK(BM_FirstLoad)->Unit(benchmark::kMillisecond);

// The day walk of a calculation asks about consecutive days.
void BM_IsHolidayDayWalk(benchmark::State& state) {
    const HolidayCalendar& calendar = loadedCalendar();
    TDate d = TDate(1, 1, 1800);
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.IsHoliday(d));
        d = d + 1;
        if (d > LatestDate)
            d = EarliestDate;
    }
}
BENCHMARK(BM_IsHolidayDayWalk);

std::vector<TDate> randomDates() {
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::uint32_t> pick(EarliestDate.julian(), LatestDate.julian());
    std::vector<TDate> dates(1 << 16);
    for (TDate& d : dates)
        d = TDate(pick(random));
    return dates;
}

void BM_IsHolidayRandomDates(benchmark::State& state) {
    const HolidayCalendar& calendar = loadedCalendar();
    const std::vector<TDate> dates = randomDates();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calendar.IsHoliday(dates[i]));
        i = (i + 1) & (dates.size() - 1);
    }
}
BENCHMARK(BM_IsHolidayRandomDates);

void BM_IsHolidayYearMonthDay(benchmark::State& state) {
    const HolidayCalendar& calendar = loadedCalendar();
    std::vector<TDate::Civil> triples;
    for (TDate d : randomDates())
        triples.push_back(d.civil());
    std::size_t i = 0;
    for (auto _ : state) {
        const TDate::Civil& c = triples[i];
        benchmark::DoNotOptimize(calendar.IsHoliday(c.year, c.month, c.day));
        i = (i + 1) & (triples.size() - 1);
    }
}
BENCHMARK(BM_IsHolidayYearMonthDay);

} // namespace
