#include "platform_clock/monotonic_clock.h"
#include "simulation/batch_view.h"
#include "simulation/purchase_batch.h"
#include "simulation/random_source.h"
#include "tests/support/reference_batch.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace zorvane {
namespace {

// Takes every text and drops it, so only the batch itself is measured.
class DiscardingView final : public BatchView {
public:
    std::int32_t readTotalPersonTimes() override { return 0; }
    std::int32_t readPersonTimesPerBatch() override { return 0; }
    void setTitle(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void setSpentText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void appendLog(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void clearLog() override {}
    void showInfo(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

void BM_Batch(benchmark::State& state)
{
    const auto total = static_cast<std::int32_t>(state.range(0));
    const auto personTimes = static_cast<std::int32_t>(state.range(1));
    RandomSource random{monotonicMilliseconds};
    DiscardingView view;
    PurchaseBatch batch(random, view);
    SimulatorTallies tallies;
    for (auto _ : state)
        batch.run(total, personTimes, tallies);
    benchmark::DoNotOptimize(tallies);
}
BENCHMARK(BM_Batch)
    ->Args({7088, 100})
    ->Args({1000000, 100})
    ->Args({2147483647, 100})
    ->Args({2147483647, 1000000});
BENCHMARK(BM_Batch)->Args({2147483647, 2147483647})->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ReferenceBatch(benchmark::State& state)
{
    const auto total = static_cast<std::int32_t>(state.range(0));
    const auto personTimes = static_cast<std::int32_t>(state.range(1));
    RandomSource random{monotonicMilliseconds};
    DiscardingView view;
    SimulatorTallies tallies;
    std::vector<std::int32_t> bought;
    for (auto _ : state)
        testing::runReferenceBatch(total, personTimes, tallies, random, view, bought);
    benchmark::DoNotOptimize(tallies);
}
BENCHMARK(BM_ReferenceBatch)->Args({7088, 100})->Args({1000000, 100});

// What any exact batch of the same size must pay: the clock read as the batch reads it, a reseed
// before every purchase and one draw per purchase from the shrinking pool's size, plus the
// winning draw, with no pool at all.
void BM_Draws(benchmark::State& state)
{
    const auto purchases = state.range(0);
    RandomSource random{monotonicMilliseconds};
    for (auto _ : state) {
        std::uint32_t milliseconds = 0;
        for (std::int64_t i = 0; i < purchases; ++i) {
            if (i % PurchaseBatch::kPurchasesPerClockReading == 0)
                milliseconds = random.readClock();
            random.reseed(milliseconds);
            benchmark::DoNotOptimize(random.drawPosition(static_cast<std::int32_t>(7088 - i)));
        }
        benchmark::DoNotOptimize(random.drawInRange(1, 7088));
    }
}
BENCHMARK(BM_Draws)->Arg(100);

} // namespace
} // namespace zorvane
