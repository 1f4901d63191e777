// Budgets for a huge holiday table, Release build, each case in a process of its own:
// - 100,000 recurring definitions over 1752..3999 (about 225 million dropped occurrences) load
//   from HOLIDAY.db in at most 10 s and 500 MB peak resident, with the message pump never more
//   than 250 ms apart (the busy text blinks every 500 ms); 5,000 definitions likewise.
// - `quorvel calc`, `count` and `holidays marked` on the 100,000-definition table answer within
//   3 s and 300 MB.
// - A page of 40 conflict texts at any position comes in under 50 ms.
// - Opening the 100,000-definition table, with the check of every page and of the key order
//   that refuses a damaged table, takes at most 150 ms (BM_OpenCheckOfHugeTable times the check
//   alone); the window's start-up on 200 definitions stays within WindowStartBench's budget.
// Counters: seconds, peak_MB (the process's peak resident set), pump_gap_ms, conflicts.
#include "TempDir.h"
#include "cli/Commands.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/HolidayStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A folder for the tables and a settings store of the benchmark's own, removed at exit.
const std::filesystem::path& workDir() {
    static const testing::TempDir dir;
    return dir.path();
}

// HOLIDAY.db holding `count` recurring definitions over 1752..3999, every rule and option in
// turn, on base dates eight days apart: what a generated or damaged table could hold.
std::string tableWith(int count) {
    static std::map<int, std::string> made;
    if (const auto found = made.find(count); found != made.end())
        return found->second;
    const std::filesystem::path dir = workDir() / std::to_string(count);
    std::filesystem::create_directories(dir);
    HolidayStore::open(dir.string(), HolidayStore::Access::ReadWrite,
                       HolidayStore::Creation::IfMissing); // the table as the program makes it

    sqlite3* db = nullptr;
    sqlite3_open(HolidayStore::filePath(dir.string()).c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO HOLIDAY VALUES ('1', ?, ?, ?, ?, 1752, 3999, ?, ?)", -1,
                       &insert, nullptr);
    for (int i = 0; i < count; ++i) {
        const TDate base = EarliestDate + i * 8;
        const int rule = 1 + i % 5;
        const char* option = rule == 1   ? (i % 3 == 1   ? "1"
                                            : i % 3 == 2 ? "2"
                                                         : "")
                             : rule == 2 ? (i % 2 == 1 ? "1" : "")
                                         : "";
        const std::string description = "Definition " + std::to_string(i);
        const std::string ruleText = std::to_string(rule);
        sqlite3_bind_int(insert, 1, base.year());
        sqlite3_bind_int(insert, 2, base.month());
        sqlite3_bind_int(insert, 3, base.day());
        sqlite3_bind_text(insert, 4, description.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 5, ruleText.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 6, option, -1, SQLITE_STATIC);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return made[count] = dir.string();
}

struct Measured {
    double seconds = 0;
    double pumpGapMs = 0;
    double conflicts = 0;
    bool ok = false;
    long peakKb = 0; // filled from the child's resource use
};

// Runs `work` in a child process, so that its peak resident set is its own.
template <typename Work> Measured inChild(Work work) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const Measured measured = work();
        const bool written = write(pipeEnds[1], &measured, sizeof measured) == sizeof measured;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    Measured measured;
    const bool read = ::read(pipeEnds[0], &measured, sizeof measured) == sizeof measured;
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    measured.ok = measured.ok && read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    measured.peakKb = usage.ru_maxrss;
    return measured;
}

void report(benchmark::State& state, const Measured& m) {
    if (!m.ok)
        state.SkipWithError("the measured run failed");
    state.SetIterationTime(m.seconds);
    state.counters["seconds"] = m.seconds;
    state.counters["peak_MB"] = static_cast<double>(m.peakKb) / 1024.0;
    state.counters["pump_gap_ms"] = m.pumpGapMs;
    state.counters["conflicts"] = m.conflicts;
}

// The window's load: the table opened and read through the store, every definition expanded,
// the message pump called throughout.
void BM_LoadHugeTable(benchmark::State& state) {
    const std::string dir = tableWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        report(state, inChild([&dir] {
                   Measured m;
                   const auto start = Clock::now();
                   const HolidayStore::Opening opened = HolidayStore::open(
                       dir, HolidayStore::Access::ReadWrite, HolidayStore::Creation::ExistingOnly);
                   if (!opened.store)
                       return m;
                   HolidayCalendar calendar;
                   auto lastPump = Clock::now();
                   calendar.setMessagePump([&] {
                       const auto now = Clock::now();
                       m.pumpGapMs = std::max(
                           m.pumpGapMs,
                           std::chrono::duration<double, std::milli>(now - lastPump).count());
                       lastPump = now;
                   });
                   const bool complete = !calendar.LoadHolidays(*opened.store);
                   m.seconds = secondsSince(start);
                   m.conflicts = static_cast<double>(calendar.conflicts().count());
                   m.ok = complete && !calendar.days().empty();
                   return m;
               }));
    }
}
BENCHMARK(BM_LoadHugeTable)
    ->Arg(5'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// One reading command on the 100,000-definition table, as `quorvel` runs it.
void BM_CommandOnHugeTable(benchmark::State& state, std::vector<std::string> words) {
    const std::string dir = tableWith(100'000);
    words.insert(words.begin(), "quorvel");
    words.push_back("--db-dir");
    words.push_back(dir);
    for (auto _ : state) {
        report(state, inChild([&words] {
                   setenv("QUORVEL_CONFIG_DIR", (workDir() / "config").c_str(), 1);
                   std::vector<char*> argv;
                   for (std::string& word : words)
                       argv.push_back(word.data());
                   std::istringstream in;
                   std::ostringstream out;
                   std::ostringstream err;
                   Measured m;
                   const auto start = Clock::now();
                   const int status =
                       cli::runCli(static_cast<int>(argv.size()), argv.data(), {in, out, err});
                   m.seconds = secondsSince(start);
                   m.ok = status == 0 && !out.str().empty();
                   return m;
               }));
    }
}
BENCHMARK_CAPTURE(BM_CommandOnHugeTable, count,
                  {"count", "--from", "2000-01-01", "--to", "2000-12-31"})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommandOnHugeTable, calc,
                  {"calc", "--start", "2000-01-01", "--plus", "100", "--unit", "days"})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommandOnHugeTable, holidays_marked,
                  {"holidays", "marked", "--from", "2000-01-01", "--to", "2000-12-31"})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// The store's opening of the huge table as every instance and command opens it.
void BM_OpenHugeTable(benchmark::State& state) {
    const std::string dir = tableWith(100'000);
    for (auto _ : state) {
        const HolidayStore::Opening opened = HolidayStore::open(
            dir, HolidayStore::Access::ReadWrite, HolidayStore::Creation::ExistingOnly);
        if (!opened.store)
            state.SkipWithError("the table did not open");
    }
}
BENCHMARK(BM_OpenHugeTable)->Iterations(5)->Unit(benchmark::kMillisecond);

// The integrity check alone, as the open runs it.
void BM_OpenCheckOfHugeTable(benchmark::State& state) {
    const std::string file = HolidayStore::filePath(tableWith(100'000));
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check('HOLIDAY')", -1, &check, nullptr);
        const bool ok =
            sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
        if (!ok)
            state.SkipWithError("the table is not whole");
    }
    sqlite3_close(db);
}
BENCHMARK(BM_OpenCheckOfHugeTable)->Iterations(5)->Unit(benchmark::kMillisecond);

// A conflicts list scrolled to random places: 40 texts from each.
void BM_ConflictPage(benchmark::State& state) {
    static const HolidayCalendar calendar = [] {
        const HolidayStore::Opening opened = HolidayStore::open(
            tableWith(100'000), HolidayStore::Access::Read, HolidayStore::Creation::ExistingOnly);
        HolidayCalendar loaded;
        if (opened.store)
            loaded.LoadHolidays(*opened.store);
        return loaded;
    }();
    const ConflictList& conflicts = calendar.conflicts();
    std::mt19937_64 random(15);
    std::uniform_int_distribution<std::size_t> pick(0, conflicts.count() - 40);
    for (auto _ : state) {
        const std::size_t top = pick(random);
        for (std::size_t i = top; i < top + 40; ++i)
            benchmark::DoNotOptimize(conflicts.text(i));
    }
    state.counters["conflicts"] = static_cast<double>(conflicts.count());
}
BENCHMARK(BM_ConflictPage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
