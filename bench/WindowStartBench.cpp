// Budgets, Release build, splash hold 0, a holiday table of 200 recurring definitions over
// 1752..3999, and one of 10,000: from the start of main to the frame's first paint at most
// 300 ms, resident memory then at most 60 MB (the whole program, measured by the program
// itself); repainting both calendar views at most 2 ms.
#include "holidays/storage/HolidayStore.h"
#include "platform/qt/ScreenMetrics.h"
#include "settings/Settings.h"
#include "ui/QuorvelDlg.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace quorvel;

// A database directory holding `count` recurring definitions, each over every supported year.
class BenchTable {
public:
    explicit BenchTable(int count) {
        char pattern[] = "/tmp/quorvel-bench-XXXXXX";
        m_dir = mkdtemp(pattern);
        const HolidayStore::Opening opened = HolidayStore::open(
            m_dir.string(), HolidayStore::Access::ReadWrite, HolidayStore::Creation::IfMissing);
        HolidayStore::Transaction transaction(*opened.store);
        for (int i = 0; i < count; ++i) {
            HolidayRow row;
            row.year = 1800 + i % 2000;
            row.month = 1 + i % 12;
            row.day = 1 + (i / 12) * 3 % 28;
            row.description = "Definition " + std::to_string(i);
            row.fromYear = 1752;
            row.thruYear = 3999;
            const int kind = i % 200;
            row.recurType = kind < 140 ? "1" : kind < 197 ? "2" : std::to_string(3 + kind % 3);
            opened.store->insert(row);
        }
        transaction.commit();
    }
    ~BenchTable() { std::filesystem::remove_all(m_dir); }

    const std::filesystem::path& dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
};

BenchTable& table(int count = 200) {
    static std::map<int, std::unique_ptr<BenchTable>> made;
    std::unique_ptr<BenchTable>& instance = made[count];
    if (!instance)
        instance = std::make_unique<BenchTable>(count);
    return *instance;
}

// The real program, started and quit after its first paint, reporting both figures itself.
void BM_StartToFirstPaint(benchmark::State& state) {
    const std::string dir = table(static_cast<int>(state.range(0))).dir().string();
    const std::string command =
        "cd '" + dir +
        "' && QT_QPA_PLATFORM=offscreen QUORVEL_SPLASH_MS=0 "
        "QUORVEL_QUIT_AFTER_FIRST_PAINT=1 QUORVEL_MESSAGES=console QUORVEL_CONFIG_DIR='" +
        dir +
        "/config' "
        "QUORVEL_RUNTIME_DIR='" +
        dir + "/runtime' '" QUORVEL_BINARY_PATH "' --db-dir '" + dir + "' 2>&1";
    long worstMs = 0, worstKb = 0;
    for (auto _ : state) {
        std::FILE* out = popen(command.c_str(), "r");
        long ms = -1, kb = -1;
        char line[256];
        while (out && std::fgets(line, sizeof line, out))
            std::sscanf(line, "first paint after %ld ms, resident %ld kB", &ms, &kb);
        if (out)
            pclose(out);
        if (ms < 0) {
            state.SkipWithError("the program did not report its first paint");
            break;
        }
        state.SetIterationTime(static_cast<double>(ms) / 1000.0);
        worstMs = std::max(worstMs, ms);
        worstKb = std::max(worstKb, kb);
    }
    state.counters["worst_ms"] = static_cast<double>(worstMs);
    state.counters["resident_MB"] = static_cast<double>(worstKb) / 1024.0;
}
BENCHMARK(BM_StartToFirstPaint)
    ->Arg(200)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_RepaintBothViews(benchmark::State& state) {
    std::string failure;
    auto dialog = QuorvelDlg::create(nullptr, table().dir().string(), failure);
    Settings reg(table().dir() / "config" / "settings.db");
    dialog->setSettingsStore(&reg);
    dialog->setUp();
    dialog->initialHolidayLoad({});
    QImage surface(dialog->templateSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&surface);
        dialog->render(&painter, QPoint(),
                       QRegion(dialog->viewRect(Side::Left)) +
                           QRegion(dialog->viewRect(Side::Right)));
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_RepaintBothViews)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
