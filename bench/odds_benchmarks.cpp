#include "odds/odds_engine.h"
#include "odds/odds_report.h"
#include "odds/run_clock.h"
#include "odds/run_group.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace zorvane {
namespace {

std::int64_t purchasesOf(const std::vector<std::int32_t>& batchesToWin, std::int32_t personTimes)
{
    return std::accumulate(batchesToWin.begin(), batchesToWin.end(), std::int64_t{0}) * personTimes;
}

// One group of runs on the benchmark's own thread, as each of the engine's workers does it;
// items are purchases, so the time per item sits beside BM_Batch's time per batch divided by M,
// in CPU time, which other work on the machine does not inflate.
void BM_RunGroup(benchmark::State& state)
{
    const auto total = static_cast<std::int32_t>(state.range(0));
    const auto personTimes = static_cast<std::int32_t>(state.range(1));
    const std::atomic<bool> stop{false};
    std::atomic<std::int64_t> finished{0};
    std::uint32_t start = 0;
    std::int64_t purchases = 0;
    for (auto _ : state) {
        purchases +=
            purchasesOf(runGroup(total, personTimes, start, RunClock::kDefaultPurchasesPerMillisecond,
                                 OddsEngine::kRunsPerGroup, stop, finished),
                        personTimes);
        // The same start would repeat the same runs.
        start += OddsEngine::kGroupStride;
    }
    state.SetItemsProcessed(purchases);
}
BENCHMARK(BM_RunGroup)
    ->ArgNames({"N", "M"})
    ->Args({7088, 1})
    ->Args({7088, 100})
    ->Args({1000000, 100})
    ->Unit(benchmark::kMillisecond);

// The whole engine on one and two threads: the wall time gives the speed-up, the process's CPU
// time what the threads cost together.
void BM_OddsEngine(benchmark::State& state)
{
    OddsRequest request;
    request.totalPersonTimes = static_cast<std::int32_t>(state.range(0));
    request.personTimesPerBatch = static_cast<std::int32_t>(state.range(1));
    request.threads = static_cast<int>(state.range(2));
    request.runs = 1000;
    std::int64_t purchases = 0;
    for (auto _ : state) {
        OddsEngine engine(request);
        purchases += purchasesOf(engine.wait().batchesToWin, request.personTimesPerBatch);
        request.start += 1000 * OddsEngine::kGroupStride;
    }
    state.SetItemsProcessed(purchases);
}
BENCHMARK(BM_OddsEngine)
    ->ArgNames({"N", "M", "threads"})
    ->Args({7088, 100, 1})
    ->Args({7088, 100, 2})
    ->Args({1000000, 100, 1})
    ->Args({1000000, 100, 2})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The report over 1000 finished runs, with the intervals, the budget and the histogram; items
// are the purchases those runs made, so its time per item sits beside BM_RunGroup's.
void BM_OddsReport(benchmark::State& state)
{
    OddsRequest request;
    request.totalPersonTimes = static_cast<std::int32_t>(state.range(0));
    request.personTimesPerBatch = static_cast<std::int32_t>(state.range(1));
    request.budget = request.totalPersonTimes / 2;
    OddsEngine engine(request);
    const OddsOutcome outcome = engine.wait();
    const std::int64_t purchases = purchasesOf(outcome.batchesToWin, request.personTimesPerBatch);
    for (auto _ : state)
        benchmark::DoNotOptimize(makeOddsReport(request, outcome));
    state.SetItemsProcessed(purchases * static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_OddsReport)
    ->ArgNames({"N", "M"})
    ->Args({7088, 1})
    ->Args({7088, 100})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvane
