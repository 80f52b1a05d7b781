#include "odds/odds_engine.h"
#include "odds/run_sequence.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace zorvane {
namespace {

std::int64_t purchasesOf(const std::vector<std::int32_t>& batchesToWin, std::int32_t personTimes)
{
    return std::accumulate(batchesToWin.begin(), batchesToWin.end(), std::int64_t{0}) * personTimes;
}

// One sequence of runs on the benchmark's own thread, as each of the engine's workers does it;
// items are purchases, so the time per item sits beside BM_Batch's time per batch divided by M,
// in CPU time, which other work on the machine does not inflate.
void BM_RunSequence(benchmark::State& state)
{
    const auto total = static_cast<std::int32_t>(state.range(0));
    const auto personTimes = static_cast<std::int32_t>(state.range(1));
    const std::atomic<bool> stop{false};
    std::atomic<std::int64_t> finished{0};
    std::uint32_t start = 0;
    std::int64_t purchases = 0;
    for (auto _ : state) {
        purchases += purchasesOf(runSequence(total, personTimes, start, 100, stop, finished), personTimes);
        // The same start would repeat the same runs.
        start += OddsEngine::kSequenceSpacing;
    }
    state.SetItemsProcessed(purchases);
}
BENCHMARK(BM_RunSequence)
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
        request.start += 1000 * OddsEngine::kSequenceSpacing;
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

} // namespace
} // namespace zorvane
