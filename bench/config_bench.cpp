// The full save of 32 setups, the start-up read of the file it writes, and the checkpoint of
// a running session.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "config/config_store.h"
#include "config/configuration.h"
#include "config/session_checkpoint.h"

namespace dialtally {
namespace {

const LocalTime kToday{126, 11, 22, 355, 2, 10, 0, 0};

struct FullTable {
    FullTable() {
        LoadConfiguration(ProfileDocument(), kToday, false, settings, setups);
        for (int i = 1; i < SetupTable::kMaxEntries; ++i) {
            SetupEntry setup;
            setup.Title = "Setup " + std::to_string(i + 1);
            setups.AddSetup(setup);
        }
        for (int i = 0; i < SetupTable::kMaxEntries; ++i) {
            setups.Entry(i).TotalTime = 36000 * i;
        }
    }
    GeneralSettings settings;
    SetupTable setups;
};

std::filesystem::path BenchFile() {
    return std::filesystem::temp_directory_path() / "dialtally-bench.INI";
}

void BM_FullSaveOf32Setups(benchmark::State& state) {
    FullTable table;
    ConfigStore store(BenchFile(), [](const std::string&) {});
    const SaveContext context{32, 0, WindowRect{1, 2, 3, 4}};
    for (auto _ : state) {
        table.setups.Entry(0).TotalTime += 10;
        WriteConfiguration(store.Document(), table.settings, table.setups, context, true);
        benchmark::DoNotOptimize(store.Save());
    }
    state.counters["bytes"] = static_cast<double>(store.Document().Serialize().size());
}
BENCHMARK(BM_FullSaveOf32Setups)->Unit(benchmark::kMicrosecond);

void BM_StartupReadOf32Setups(benchmark::State& state) {
    {
        FullTable table;
        ConfigStore store(BenchFile(), [](const std::string&) {});
        WriteConfiguration(store.Document(), table.settings, table.setups, {32, 0, {}}, true);
        store.Save();
    }
    for (auto _ : state) {
        ConfigStore store(BenchFile(), [](const std::string&) {});
        GeneralSettings settings;
        SetupTable setups;
        LoadConfiguration(store.Document(), kToday, false, settings, setups);
        benchmark::DoNotOptimize(setups.Size());
    }
}
BENCHMARK(BM_StartupReadOf32Setups)->Unit(benchmark::kMicrosecond);

// What a timed session costs once a minute: the checkpoint, synced to the disk.
void BM_SessionCheckpoint(benchmark::State& state) {
    const CheckpointFile file(BenchFile());
    SessionCheckpoint checkpoint;
    checkpoint.title = "Connection 1";
    checkpoint.storedTotal = "36000";
    for (auto _ : state) {
        checkpoint.session += 600;
        benchmark::DoNotOptimize(file.Write(checkpoint));
    }
    file.Remove();
}
BENCHMARK(BM_SessionCheckpoint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dialtally
