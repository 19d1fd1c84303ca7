// The cost of one tick of the meter, and of the duration text every display shows.
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "core/duration.h"
#include "tests/presenter/presented_rig.h"
#include "tests/support/engine_rig.h"

namespace dialtally {
namespace {

// The engine's cost alone: a view that hears what happened and draws nothing.
class QuietView final : public EngineView {
  public:
    void TimingStarted(TimingSource /*source*/, bool /*newSession*/) override {}
    void TimingStopped(TimingSource /*source*/) override {}
    void DetectionArmed(ArmedBy /*by*/) override {}
    void DetectionDisarmed() override {}
    void CountersChanged() override {}
    void CallCountsChanged() override {}
    void Ticked(const TickReport& /*report*/) override {}
    void IndicatorsRead(const IndicatorReading& /*reading*/) override {}
    void PrimeTimeChecked() override {}
    void SetupChanged(SetupChange /*change*/, const IndicatorReading& /*reading*/) override {}
};

// Timing in manual mode with prime time and all four warnings on, inside the prime window.
void StartBusySession(testing::EngineRig& rig) {
    SetupEntry& setup = rig.Setup();
    setup.PrimeEnable = 1;
    setup.PrimeDays = 0x7F;
    setup.WarnEnable = 1;
    setup.WarnTtlData = 360000000;
    setup.WarnPrimeData = 360000000;
    setup.WarnSessData = 360000000;
    setup.WarnTodayData = 360000000;
    rig.engine.StartStopCommand();
    rig.Tick();
}

struct BusyRig : testing::EngineRig {
    BusyRig() : EngineRig(testing::EngineParts{.view = &quiet}) { StartBusySession(*this); }
    QuietView quiet;
};

// The same, with the presenter deciding what the window shows, on a window that records it.
struct DrawnRig : testing::PresentedRig<testing::RecordingSurface> {
    DrawnRig() { StartBusySession(*this); }
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                           static_cast<double>(state.iterations()));
}

// One tick a period apart, as the event loop delivers them.
void TimeTicks(benchmark::State& state, testing::EngineRig& rig) {
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        rig.time.Advance(kTickPeriodMs);
        rig.engine.OnTick();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(rig.account.LiveTotal());
}

void BM_TickWithoutFold(benchmark::State& state) {
    BusyRig rig;
    TimeTicks(state, rig);
}
BENCHMARK(BM_TickWithoutFold);

void BM_TickWithFold(benchmark::State& state) {
    BusyRig rig;
    const uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        rig.time.Advance(kTickPeriodMs);
        rig.engine.Fold();
        rig.engine.OnTick();
    }
    ReportAllocations(state, before);
    benchmark::DoNotOptimize(rig.Setup().TotalTime);
}
BENCHMARK(BM_TickWithFold);

void BM_TickDrawn(benchmark::State& state) {
    DrawnRig rig;
    TimeTicks(state, rig);
}
BENCHMARK(BM_TickDrawn);

void BM_FormatDuration(benchmark::State& state) {
    int32_t value = 123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatDuration(value));
        value += 7;
    }
}
BENCHMARK(BM_FormatDuration);

}  // namespace
}  // namespace dialtally

BENCHMARK_MAIN();
