// The process table of the launch watch with 500 more processes running: one snapshot, and
// one look for the watched process.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/qt/proc_process_table.h"

namespace dialtally {
namespace {

constexpr int kSleepers = 500;
constexpr size_t kLimit = 100;

// kSleepers copies of sleep(1) under a name of their own, ended and reaped at the end.
class Sleepers {
  public:
    Sleepers() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dialtally-bench-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        program_ = dir_ / "bench-sleeper";
        std::filesystem::copy_file("/bin/sleep", program_);
        // Long enough for any run, short enough to end on their own should we be killed.
        std::string seconds = "600";
        std::string name = program_.string();
        char* argv[] = {name.data(), seconds.data(), nullptr};
        for (int i = 0; i < kSleepers; ++i) {
            pid_t pid = 0;
            if (::posix_spawn(&pid, name.c_str(), nullptr, nullptr, argv, nullptr) == 0) {
                pids_.push_back(pid);
            }
        }
    }
    ~Sleepers() {
        for (const pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    Sleepers(const Sleepers&) = delete;
    Sleepers& operator=(const Sleepers&) = delete;

    std::string Pattern() const { return program_.string(); }
    pid_t Last() const { return pids_.back(); }

  private:
    std::filesystem::path dir_;
    std::filesystem::path program_;
    std::vector<pid_t> pids_;
};

Sleepers& Running() {
    static Sleepers sleepers;
    return sleepers;
}

// Every process looked at, none kept: the most a snapshot can cost.
void BM_FindProcessesNoneMatch(benchmark::State& state) {
    Running();
    ProcProcessTable table;
    size_t seen = 0;
    for (auto _ : state) {
        seen = table.FindProcesses("/no/such/program", kLimit).size();
        benchmark::DoNotOptimize(seen);
    }
    state.counters["processes"] = static_cast<double>(table.FindProcesses("", 100000).size());
}
BENCHMARK(BM_FindProcessesNoneMatch)->Unit(benchmark::kMillisecond);

// The launch's list: the first 100 of the 500 copies of one program.
void BM_FindProcessesOfOneProgram(benchmark::State& state) {
    const Sleepers& sleepers = Running();
    ProcProcessTable table;
    size_t found = 0;
    for (auto _ : state) {
        found = table.FindProcesses(sleepers.Pattern(), kLimit).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FindProcessesOfOneProgram)->Unit(benchmark::kMillisecond);

// The tick's look at the watched process.
void BM_ProcessExists(benchmark::State& state) {
    const Sleepers& sleepers = Running();
    ProcProcessTable table;
    const auto watched = table.Identify(sleepers.Last());
    if (!watched) {
        state.SkipWithError("the watched process is not running");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.ProcessExists(*watched));
    }
}
BENCHMARK(BM_ProcessExists)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dialtally
