#include "odds/odds_engine.h"
#include "odds/odds_report.h"
#include "odds/run_group.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace zorvane {
namespace {

std::int64_t purchasesOf(const std::vector<std::int32_t>& batchesToWin, std::int32_t personTimes)
{
    return std::accumulate(batchesToWin.begin(), batchesToWin.end(), std::int64_t{0}) * personTimes;
}

// One opened program's runs back to back, each pressed the instant the last one won.
std::vector<std::int32_t> runGroup(std::int32_t total, std::int32_t personTimes, std::uint32_t start,
                                   const Machine& machine, std::int64_t runs, const std::atomic<bool>& stop,
                                   std::atomic<std::int64_t>& finished)
{
    return runAfterWins(total, personTimes, {start, 0}, machine, PauseRange{0, 0}, 0, runs, stop, finished);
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
        purchases += purchasesOf(
            runGroup(total, personTimes, start, kDefaultMachine, OddsPlan::kRunsPerGroup, stop, finished),
            personTimes);
        // The same start would repeat the same runs.
        start += OddsPlan::kGroupStride;
    }
    state.SetItemsProcessed(purchases);
}
BENCHMARK(BM_RunGroup)
    ->ArgNames({"N", "M"})
    ->Args({7088, 1})
    ->Args({7088, 100})
    ->Args({1000000, 100})
    ->Unit(benchmark::kMillisecond);

// The yardstick for the engine at small M: the same draws written out plainly, with nothing of
// the engine's. Each purchase reseeds from the clock and draws a position in the pool, whose
// number follows from the numbers bought before it; the winner is drawn, compared, and the clock
// is a counter of picoseconds. Only for M < N, as the benchmark asks.
std::vector<std::int32_t> plainRuns(std::int32_t total, std::int32_t personTimes, std::uint32_t start,
                                    const Machine& machine, std::int64_t runs)
{
    std::uint32_t state = 1;
    std::uint32_t offset = 0;
    std::uint32_t shown = start;
    std::uint64_t sinceTick = 0;
    std::uint64_t unshown = 0;
    auto spend = [&](std::uint64_t picoseconds) {
        sinceTick += picoseconds;
        while (sinceTick >= machine.tickPicoseconds) {
            sinceTick -= machine.tickPicoseconds;
            unshown += machine.tickPicoseconds;
            shown += static_cast<std::uint32_t>(unshown / kPicosecondsPerMillisecond);
            unshown %= kPicosecondsPerMillisecond;
        }
    };
    auto draw = [&](std::int32_t width) {
        if (width == 1)
            return 1;
        state = state * 214013u + 2531011u;
        const auto output = static_cast<std::int32_t>((state >> 16) & 0x7FFF);
        return 1 + (width > 0x7FFF ? output : output % width);
    };
    std::vector<std::int32_t> bought(static_cast<std::size_t>(personTimes));
    std::vector<std::int32_t> batchesToWin;
    // The program's first run is not one after a win, and is not kept.
    for (std::int64_t run = -1; run < runs; ++run) {
        std::int32_t batches = 0;
        bool won = false;
        while (!won) {
            for (std::int32_t purchase = 0; purchase < personTimes; ++purchase) {
                const std::uint32_t seed = shown + offset;
                offset += (seed & 0xFFu) + 100u;
                state = seed;
                std::int32_t number = draw(total - purchase);
                spend(machine.purchasePicoseconds);
                // Bought numbers, ascending, each push the position's number one further.
                std::int32_t place = 0;
                while (place < purchase && bought[static_cast<std::size_t>(place)] <= number) {
                    ++number;
                    ++place;
                }
                for (std::int32_t i = purchase; i > place; --i)
                    bought[static_cast<std::size_t>(i)] = bought[static_cast<std::size_t>(i - 1)];
                bought[static_cast<std::size_t>(place)] = number;
            }
            const std::int32_t winner = draw(total);
            for (std::int32_t i = 0; i < personTimes; ++i)
                won = won || bought[static_cast<std::size_t>(i)] == winner;
            spend(machine.batchPicoseconds);
            ++batches;
        }
        if (run >= 0)
            batchesToWin.push_back(batches);
    }
    return batchesToWin;
}

constexpr Machine kBenchMachines[] = {kWindowsMachine, kLinuxMachine};

// One group of runs on small M, by the engine (engine = 1) and by the plain loop (engine = 0), on
// the Windows (machine = 0) or the Linux machine (1); items are batches. The two must give the
// same runs, or the comparison would mean nothing.
void BM_SmallBatches(benchmark::State& state)
{
    const auto total = static_cast<std::int32_t>(state.range(0));
    const auto personTimes = static_cast<std::int32_t>(state.range(1));
    const Machine& machine = kBenchMachines[state.range(2)];
    const bool engine = state.range(3) != 0;
    const std::atomic<bool> stop{false};
    std::atomic<std::int64_t> finished{0};
    if (runGroup(total, personTimes, 0, machine, 3, stop, finished)
        != plainRuns(total, personTimes, 0, machine, 3)) {
        state.SkipWithError("the plain loop and the engine disagree");
        return;
    }
    std::uint32_t start = 0;
    std::int64_t batches = 0;
    for (auto _ : state) {
        const auto runs =
            engine ? runGroup(total, personTimes, start, machine, OddsPlan::kRunsPerGroup, stop, finished)
                   : plainRuns(total, personTimes, start, machine, OddsPlan::kRunsPerGroup);
        batches += std::accumulate(runs.begin(), runs.end(), std::int64_t{0});
        start += OddsPlan::kGroupStride;
    }
    state.SetItemsProcessed(batches);
}
BENCHMARK(BM_SmallBatches)
    ->ArgNames({"N", "M", "machine", "engine"})
    ->ArgsProduct({{7088}, {1, 7}, {0, 1}, {0, 1}})
    ->Args({2147483647, 1, 0, 0})
    ->Args({2147483647, 1, 0, 1})
    ->Unit(benchmark::kMillisecond);

// What a request costs where the machine matters, part by part, on the benchmark's thread: its
// runs after a win alone (part = 0: its groups one after the other, each a program opened, its
// first run left out and each kept run after a pause), its first runs alone (1: each its own
// program), and the whole engine on one thread (2: both kinds on the request's machine and on
// every machine of the grid; the engine's worker does the work, so the time is the process's).
// The time of part = 2 over that of part = 0 is what the first runs and the grid add.
void BM_GridCost(benchmark::State& state)
{
    OddsRequest request;
    request.totalPersonTimes = static_cast<std::int32_t>(state.range(0));
    request.personTimesPerBatch = static_cast<std::int32_t>(state.range(1));
    request.threads = 1;
    const std::int64_t part = state.range(2);
    const std::atomic<bool> stop{false};
    std::atomic<std::int64_t> finished{0};
    for (auto _ : state) {
        if (part == 2) {
            OddsEngine engine(request);
            benchmark::DoNotOptimize(engine.wait());
        } else if (part == 1) {
            benchmark::DoNotOptimize(runFirstRuns(request.totalPersonTimes, request.personTimesPerBatch,
                                                  request.start, 0, request.machine, request.runs, stop,
                                                  finished));
        } else {
            for (std::int64_t group = 0; group * OddsPlan::kRunsPerGroup < request.runs; ++group)
                benchmark::DoNotOptimize(runAfterWins(
                    request.totalPersonTimes, request.personTimesPerBatch,
                    {request.start + static_cast<std::uint32_t>(group) * OddsPlan::kGroupStride, 0},
                    request.machine, request.pause, OddsPlan::pauseSeed(request.start, 0, group),
                    OddsPlan::kRunsPerGroup, stop, finished));
        }
        request.start += 1000 * OddsPlan::kGroupStride;
    }
}
BENCHMARK(BM_GridCost)
    ->ArgNames({"N", "M", "part"})
    ->ArgsProduct({{7088}, {1}, {0, 1, 2}})
    ->Args({20000, 7, 0})
    ->Args({20000, 7, 1})
    ->Args({20000, 7, 2})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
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
        purchases += purchasesOf(engine.wait().afterAWin.batchesToWin, request.personTimesPerBatch);
        request.start += 1000 * OddsPlan::kGroupStride;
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
    const std::int64_t purchases = purchasesOf(outcome.afterAWin.batchesToWin, request.personTimesPerBatch);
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
