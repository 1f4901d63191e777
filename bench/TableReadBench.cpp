// Reading a holiday table of 100,000 single holidays, paired in one run with the sqlite3 shell
// reading the same file whole (`sqlite3 HOLIDAY.db 'select * from HOLIDAY'`, its rows written
// to /dev/null). Budget, Release build: the store's open (with the check of every page and of
// the key order) and its one ordered read take at most 1.5 times the shell's run; `ratio` is
// ours over the shell's. The whole `quorvel holidays marked` command (start-up, read, every
// definition expanded) is measured beside it for comparison, against the same shell run.
#include "PairedRuns.h"
#include "TempDir.h"
#include "date/TDate.h"
#include "holidays/storage/HolidayStore.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Rows = 100'000;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A table of Rows single holidays on consecutive days from 1753, made as the program makes it.
const std::string& tableDir() {
    static const testing::TempDir dir;
    static const std::string made = [] {
        const std::string path = dir.path().string();
        HolidayStore::open(path, HolidayStore::Access::ReadWrite,
                           HolidayStore::Creation::IfMissing);
        sqlite3* db = nullptr;
        sqlite3_open(HolidayStore::filePath(path).c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO HOLIDAY VALUES ('1', ?, ?, ?, ?, 0, 0, '', '')", -1,
                           &insert, nullptr);
        TDate day(1, 1, 1753);
        for (int i = 0; i < Rows; ++i, day = day + 1) {
            const std::string description = "Holiday number " + std::to_string(i);
            sqlite3_bind_int(insert, 1, day.year());
            sqlite3_bind_int(insert, 2, day.month());
            sqlite3_bind_int(insert, 3, day.day());
            sqlite3_bind_text(insert, 4, description.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return path;
    }();
    return made;
}

// Runs `argv` to its end with standard output on /dev/null; its wall time, or -1.
double runProcess(std::vector<std::string> argv) {
    std::vector<char*> pointers;
    for (std::string& word : argv)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        execvp(pointers[0], pointers.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = secondsSince(start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

double shellRead() {
    return runProcess({"sqlite3", HolidayStore::filePath(tableDir()), "select * from HOLIDAY"});
}

// What every reading command does with the table: open it for reading and read every row.
double storeRead() {
    const auto start = Clock::now();
    HolidayStore::Opening opened = HolidayStore::open(tableDir(), HolidayStore::Access::Read,
                                                      HolidayStore::Creation::ExistingOnly);
    std::size_t rows = 0;
    const bool ok = opened.store && !opened.store->forEachRow([&rows](const HolidayRow&) {
        ++rows;
        return true;
    });
    const double seconds = secondsSince(start);
    return ok && rows == Rows ? seconds : -1;
}

double markedCommand() {
    const char* binary = std::getenv("QUORVEL_BINARY");
    return runProcess({binary ? binary : "quorvel", "holidays", "marked", "--from", "2000-01-01",
                       "--to", "2000-12-31", "--db-dir", tableDir()});
}

void paired(benchmark::State& state, double (*ours)()) {
    tableDir();
    pairedRuns(state, {"ours", "sqlite3", "a run failed (is sqlite3 on PATH, QUORVEL_BINARY set?)"},
               ours, shellRead);
}

void BM_StoreReadAgainstSqlite3(benchmark::State& state) {
    paired(state, storeRead);
}
BENCHMARK(BM_StoreReadAgainstSqlite3)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_MarkedCommandAgainstSqlite3(benchmark::State& state) {
    paired(state, markedCommand);
}
BENCHMARK(BM_MarkedCommandAgainstSqlite3)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
