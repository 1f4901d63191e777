// Budgets for importing a large iCalendar file, Release build, each case in a process of its
// own (the peak resident set is the child's, less its size before the import):
// - A 50 MB file of 190,000 timed events (all left out: not all-day) is read in at most 3 s
//   and adds at most 16 MB to the process: the events are read one at a time and only five
//   names per reason are kept, so the memory does not grow with the file.
// - A 50 MB file of 230,000 all-day events (each a definition to add) is read in at most 4 s
//   and adds at most 1 KiB per definition (the definitions are the import's result).
// Counters: seconds, added_MB, definitions.
#include "TempDir.h"
#include "holidays/storage/HolidayRow.h"
#include "ical/HolidayImport.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel {
namespace {

constexpr std::size_t FileBytes = 50'000'000;

// A table with no definitions.
class NoRows : public HolidayRows {
public:
    StoreStatus forEachRow(const Visitor&) override { return std::nullopt; }
};

// A calendar file of about FileBytes, written piece by piece: timed events, or all-day ones
// on successive days from 2026.
std::string calendarFile(bool allDay) {
    static const testing::TempDir dir;
    const std::string path = dir.file(allDay ? "all-day.ics" : "timed.ics");
    std::ofstream out(path, std::ios::binary);
    out << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\n";
    std::size_t written = 0;
    const TDate first(1, 1, 2026);
    for (int i = 0; written < FileBytes && (first + i) < LatestDate; ++i) {
        const TDate day = allDay ? first + i : first + i % 3650;
        char date[40];
        std::snprintf(date, sizeof date, "%04d%02d%02d", day.year(), day.month(), day.day());
        std::string event = "BEGIN:VEVENT\r\nUID:" + std::to_string(i) +
                            "@example.com\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Event " +
                            std::to_string(i) + " of a long calendar\r\n";
        event +=
            allDay ? std::string("DTSTART;VALUE=DATE:") + date + "\r\n"
                   : std::string("DTSTART:") + date + "T100000Z\r\nDTEND:" + date + "T110000Z\r\n";
        event += "DESCRIPTION:What calendar programs write about an event and its agenda.\r\n"
                 "END:VEVENT\r\n";
        out << event;
        written += event.size();
    }
    out << "END:VCALENDAR\r\n";
    return path;
}

struct Measured {
    double seconds = 0;
    double definitions = 0;
    long beforeKb = 0;
    bool ok = false;
};

long peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_ImportLargeCalendar(benchmark::State& state) {
    const bool allDay = state.range(0) == 1;
    const std::string path = calendarFile(allDay);
    for (auto _ : state) {
        int ends[2];
        if (pipe(ends) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            Measured m;
            m.beforeKb = peakKb();
            NoRows none;
            const auto start = std::chrono::steady_clock::now();
            const ical::ImportResult result = ical::previewImport(none, path, {2026, 3999});
            m.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            m.definitions = static_cast<double>(result.singleAdded + result.recurringAdded);
            m.ok = !result.refused();
            _exit(write(ends[1], &m, sizeof m) == sizeof m ? 0 : 1);
        }
        close(ends[1]);
        Measured m;
        const bool read = ::read(ends[0], &m, sizeof m) == sizeof m;
        close(ends[0]);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!read || !m.ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the import failed");
            return;
        }
        state.SetIterationTime(m.seconds);
        state.counters["seconds"] = m.seconds;
        state.counters["added_MB"] = static_cast<double>(usage.ru_maxrss - m.beforeKb) / 1024.0;
        state.counters["definitions"] = m.definitions;
    }
}
BENCHMARK(BM_ImportLargeCalendar)
    ->ArgName("all_day")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
