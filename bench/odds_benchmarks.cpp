#include "odds_engine.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace zorvane {
namespace {

// Whole automatic runs through the engine, with items counted as purchases, so that the time per
// item sits beside BM_Batch's time per batch divided by M. The work is done on the engine's
// threads, so only the wall time means anything here.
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
        const OddsOutcome outcome = engine.wait();
        const std::int64_t batches =
            std::accumulate(outcome.batchesToWin.begin(), outcome.batchesToWin.end(), std::int64_t{0});
        purchases += batches * request.personTimesPerBatch;
        // Each iteration repeats the same runs; moving the start keeps the work from being identical.
        ++request.start;
    }
    state.SetItemsProcessed(purchases);
}
BENCHMARK(BM_OddsEngine)
    ->ArgNames({"N", "M", "threads"})
    ->Args({7088, 100, 1})
    ->Args({7088, 100, 2})
    ->Args({1000000, 100, 1})
    ->Args({1000000, 100, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zorvane
