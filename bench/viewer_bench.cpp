// A log of 100,000 records, about ten years of heavy use, in each record style: read whole,
// and opened in the viewer's window (offscreen) at its last month.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>
#include <fstream>

#include "log/log_book.h"
#include "viewer/log_window.h"

namespace dialtally {
namespace {

constexpr int kRecords = 100000;
const DateStyle kDates = MakeDateStyle(".", "dd/MM/yy");

// 27 or 28 sessions a day from 1 January 2017 on, over four setups, with a reset now and then.
std::filesystem::path GeneratedLog(int32_t format) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("dialtally-bench-" + std::to_string(format) + ".LOG");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    LogRecordValues v;
    int32_t totals[4] = {};
    for (int i = 0; i < kRecords; ++i) {
        const int day = i * 10 / 274;
        const int setup = i % 4;
        v.kind = i % 500 == 499 ? RecordKind::Reset : RecordKind::Session;
        const std::time_t t = 1483228800 + static_cast<std::time_t>(day) * 86400 + (i % 27) * 3000;
        std::tm tm{};
        ::gmtime_r(&t, &tm);
        v.now = {tm.tm_year, tm.tm_mon,  tm.tm_mday, tm.tm_yday,
                 tm.tm_wday, tm.tm_hour, tm.tm_min,  tm.tm_sec};
        v.setupName = "Provider " + std::to_string(setup + 1);
        v.session = (60 + i % 1800) * 10;
        totals[setup] += v.session;
        v.total = totals[setup] % 35000000;
        v.primeEnabled = setup % 2 == 0;
        v.prime = v.total / 3;
        v.today = v.session * 3;
        v.calls = static_cast<int16_t>(i % 30000);
        out << FormatLogRecord(format, 255, kDates, v);
    }
    return file;
}

void BM_ReadWholeLog(benchmark::State& state) {
    const auto file = GeneratedLog(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        LogBook book(file, MakeReadHints(255, kDates));
        book.ReadOn();
        if (book.Entries().size() != kRecords) {
            state.SkipWithError("records were lost");
        }
        benchmark::DoNotOptimize(book.Entries().data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(file)));
    std::filesystem::remove(file);
}
BENCHMARK(BM_ReadWholeLog)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// From nothing to the window showing the last month: read, rows, the month's table, sums
// and chart, painted once.
void BM_OpenViewerAtLastMonth(benchmark::State& state) {
    const auto file = GeneratedLog(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        LogFollower follower({file}, MakeReadHints(255, kDates));
        follower.ReadOn();
        LogWindow window(follower);
        window.show();
        QApplication::processEvents();
        if (!window.ShownMonth() || window.ShownMonth()->year != 2026) {
            state.SkipWithError("not at the last month");
        }
    }
    std::filesystem::remove(file);
}
BENCHMARK(BM_OpenViewerAtLastMonth)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dialtally

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
