#include "odds/odds_engine.h"

#include "odds/machine_grid.h"
#include "odds/run_group.h"
#include "simulation/simulator.h"
#include "tests/odds/request_for.h"
#include "tests/support/reference_batch.h"

#include <gtest/gtest.h>

#include <thread>

namespace zorvane {
namespace {

// A machine's clock as it is defined: real time counted from the start, and the reading the whole
// milliseconds that the current tick's start has reached. Every purchase reads it and then takes
// the purchase time; the log line that ends a batch takes the rest of the batch's time.
class LiteralMachineClock {
public:
    LiteralMachineClock(std::uint32_t start, const Machine& machine)
        : start_(start)
        , machine_(machine)
    {
    }

    std::uint32_t readForPurchase()
    {
        const std::uint64_t tickStart = now_ / machine_.tickPicoseconds * machine_.tickPicoseconds;
        now_ += machine_.purchasePicoseconds;
        return start_ + static_cast<std::uint32_t>(tickStart / kPicosecondsPerMillisecond);
    }
    void endBatch() { now_ += machine_.batchPicoseconds; }

private:
    std::uint32_t start_;
    Machine machine_;
    std::uint64_t now_ = 0;
};

class ClockedView final : public BatchView {
public:
    explicit ClockedView(LiteralMachineClock& clock)
        : clock_(clock)
    {
    }
    std::int32_t readTotalPersonTimes() override { return 0; }
    std::int32_t readPersonTimesPerBatch() override { return 0; }
    void setTitle(const std::string&) override {}
    void setSpentText(const std::string&) override {}
    void appendLog(const std::string&) override { clock_.endBatch(); }
    void clearLog() override {}
    void showInfo(const std::string&) override {}

private:
    LiteralMachineClock& clock_;
};

// Pressing 自动买 `runs` times, one run after the other, with the literal batch on the machine.
std::vector<std::int32_t> literalRuns(std::int32_t total, std::int32_t perBatch, std::uint32_t start,
                                      const Machine& machine, std::int64_t runs)
{
    LiteralMachineClock clock(start, machine);
    RandomSource random([&clock] { return clock.readForPurchase(); });
    ClockedView view(clock);
    std::vector<std::int32_t> bought;
    std::vector<std::int32_t> batchesToWin;
    for (std::int64_t run = 0; run < runs; ++run) {
        SimulatorTallies tallies;
        do
            testing::runReferenceBatch(total, perBatch, tallies, random, view, bought,
                                       testing::ReferencePool::Reachable);
        while (tallies.wonFlag == 0);
        batchesToWin.push_back(tallies.batchCount);
    }
    return batchesToWin;
}

std::vector<std::int32_t> runEngine(const OddsRequest& request)
{
    OddsEngine engine(request);
    OddsOutcome outcome = engine.wait();
    EXPECT_FALSE(outcome.partial);
    EXPECT_EQ(engine.finishedRuns(), engine.requestedRuns());
    return outcome.batchesToWin;
}

constexpr Machine machineOf(double tickMilliseconds, std::uint64_t purchaseNanoseconds,
                            std::uint64_t batchMicroseconds)
{
    return {static_cast<std::uint64_t>(tickMilliseconds * 1000) * kPicosecondsPerMicrosecond,
            purchaseNanoseconds * kPicosecondsPerNanosecond, batchMicroseconds * kPicosecondsPerMicrosecond};
}

// Ticks of Linux's coarse clock, of a fast timer and of Windows; batches from a bare loop's to a
// slow window's; purchases of compiled code, and slow enough to step the clock within a batch.
constexpr Machine kMachines[] = {
    machineOf(1, 20, 1),
    machineOf(1, 20, 1000),
    machineOf(4, 20, 1),
    machineOf(4, 20, 30),
    machineOf(4, 1000, 300),
    machineOf(15.625, 20, 1),
    machineOf(15.625, 20, 30),
    machineOf(15.625, 20, 300),
    machineOf(15.625, 20, 1000),
    machineOf(1, 1000, 0),
    kWindowsMachine,
    kLinuxMachine,
};

TEST(OddsEngine, EachRunCostsWhatTheLiteralBatchOnTheSameMachineCosts)
{
#ifdef __SANITIZE_THREAD__
    // One thread, and the literal batch slowed a hundredfold: the plain and the address-sanitized
    // suites run it.
    GTEST_SKIP() << "single-threaded";
#endif
    const struct {
        std::int32_t total;
        std::int32_t perBatch;
        std::int64_t runs;
        std::uint32_t start;
    } cases[] = {
        {7088, 1, 2, 0},      {7088, 100, 20, 4'294'967'000}, // the clock wraps during the runs
        {50, 7, 30, 123'456}, {20000, 7, 1, 99},
        {1000, 2000, 5, 7}, // more person-times than the goods have
        {40000, 3000, 3, 0}, // a pool wider than the generator's outputs
        {40000, 40000, 3, 0}, // every number that can win sold long before the last purchase
    };
    for (const Machine& machine : kMachines) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << machineText(machine) << ", N " << c.total << " M " << c.perBatch);
            const std::atomic<bool> stop{false};
            std::atomic<std::int64_t> finished{0};
            EXPECT_EQ(runGroup(c.total, c.perBatch, c.start, machine, c.runs, stop, finished),
                      literalRuns(c.total, c.perBatch, c.start, machine, c.runs));
        }
    }
}

TEST(OddsEngine, RunsGroupAfterGroupEachFromItsOwnStart)
{
    // 250 runs make three groups, each from its own start a fixed spacing apart.
    const OddsRequest request = requestFor(50, 7, 250, 123456, 3);
    std::vector<std::int32_t> expected;
    for (std::int64_t first = 0; first < request.runs; first += OddsPlan::kRunsPerGroup) {
        const auto start =
            request.start
            + static_cast<std::uint32_t>(first / OddsPlan::kRunsPerGroup) * OddsPlan::kGroupStride;
        const auto runs = std::min(OddsPlan::kRunsPerGroup, request.runs - first);
        const auto literal =
            literalRuns(request.totalPersonTimes, request.personTimesPerBatch, start, request.machine, runs);
        expected.insert(expected.end(), literal.begin(), literal.end());
    }
    EXPECT_EQ(runEngine(request), expected);
}

// Where the machine matters, the same runs again on each machine of the grid, each machine's in
// small groups from the same starts.
TEST(OddsEngine, RunsTheGridsMachinesWhereTheMachineMatters)
{
    const OddsRequest request = requestFor(50, 7, 120, 99, 3);
    OddsEngine engine(request);
    const OddsOutcome outcome = engine.wait();
    const std::vector<Machine> machines = gridMachines(request);
    ASSERT_EQ(machines.size(), kGridTicks.size() * kGridBatchTimes.size());
    ASSERT_EQ(outcome.grid.size(), machines.size());
    EXPECT_EQ(engine.requestedRuns(),
              request.runs + gridRuns(request) * static_cast<std::int64_t>(machines.size()));
    EXPECT_EQ(engine.finishedRuns(), engine.requestedRuns());
    for (std::size_t m = 0; m < machines.size(); ++m) {
        const MachineRuns& runs = outcome.grid[m];
        SCOPED_TRACE(machineText(runs.machine));
        EXPECT_EQ(runs.machine, machines[m]);
        EXPECT_FALSE(runs.partial);
        std::vector<std::int32_t> expected;
        for (std::int64_t first = 0; first < gridRuns(request); first += OddsPlan::kGridRunsPerGroup) {
            const auto start =
                request.start
                + static_cast<std::uint32_t>(first / OddsPlan::kGridRunsPerGroup) * OddsPlan::kGroupStride;
            const auto literal = literalRuns(request.totalPersonTimes, request.personTimesPerBatch, start,
                                             runs.machine, OddsPlan::kGridRunsPerGroup);
            expected.insert(expected.end(), literal.begin(), literal.end());
        }
        EXPECT_EQ(runs.batchesToWin, expected);
        EXPECT_EQ(runs.groupSizes.size(),
                  static_cast<std::size_t>(gridRuns(request) / OddsPlan::kGridRunsPerGroup));
    }
    // From M = 64 on, or with every number bought in one batch, the machine does not matter.
    for (const OddsRequest& unmoved :
         {requestFor(7088, kMachineMattersBelow, 10, 0, 2), requestFor(50, 50, 10, 0, 2)})
        EXPECT_TRUE(OddsEngine(unmoved).wait().grid.empty());
}

TEST(OddsEngine, SameRequestSameOutcomeWhateverTheThreads)
{
    OddsRequest request = requestFor(1000000, 100, 450, 42, 1);
    const std::vector<std::int32_t> oneThread = runEngine(request);
    for (const int threads : {2, 3, 8}) {
        request.threads = threads;
        EXPECT_EQ(runEngine(request), oneThread) << threads << " threads";
    }
    OddsRequest small = requestFor(300, 3, 150, 7, 1);
    const OddsOutcome alone = OddsEngine(small).wait();
    small.threads = 5;
    const OddsOutcome shared = OddsEngine(small).wait();
    ASSERT_EQ(shared.grid.size(), alone.grid.size());
    for (std::size_t m = 0; m < alone.grid.size(); ++m)
        EXPECT_EQ(shared.grid[m].batchesToWin, alone.grid[m].batchesToWin) << "grid machine " << m;
    // Starts a millisecond apart give the same seeds within a few purchases; seconds apart they
    // land elsewhere in the generator's cycle.
    request.start += 5000;
    EXPECT_NE(runEngine(request), oneThread) << "another start";
}

TEST(OddsEngine, StopEndsEveryRunAndKeepsOnlyFinishedOnes)
{
    // Far more runs than could finish before the stop.
    OddsEngine engine(requestFor(1000000, 100, kMostRuns, 0, 2));
    while (engine.finishedRuns() == 0)
        std::this_thread::yield();
    engine.stop();
    const OddsOutcome outcome = engine.wait();
    EXPECT_TRUE(engine.finished());
    EXPECT_TRUE(outcome.partial);
    EXPECT_GE(outcome.batchesToWin.size(), 1u);
    EXPECT_EQ(static_cast<std::int64_t>(outcome.batchesToWin.size()), engine.finishedRuns());
    for (const std::int32_t batches : outcome.batchesToWin)
        EXPECT_GE(batches, 1);
}

OddsRequest withMachine(const Machine& machine)
{
    OddsRequest request = requestFor(7088, 100, 10, 0, 1);
    request.machine = machine;
    return request;
}

TEST(OddsEngine, RefusesRequestsThatCannotRun)
{
    const struct {
        OddsRequest request;
        const char* reason;
    } cases[] = {
        {requestFor(0, 100, 10, 0, 1), kAutoBuyRefusedText},
        {requestFor(7088, 0, 10, 0, 1), kAutoBuyRefusedText},
        {requestFor(-5, -5, 10, 0, 1), kAutoBuyRefusedText},
        {requestFor(7088, 100, 0, 0, 1), kRunsRefusedText},
        {requestFor(7088, 100, kMostRuns + 1, 0, 1), kRunsRefusedText},
        {withMachine({0, 20'000, 0}), "时钟一跳应在 0.001 到 1000 毫秒之间。"},
        {withMachine({kMostTick + 1, 20'000, 0}), "时钟一跳应在 0.001 到 1000 毫秒之间。"},
        {withMachine({kLeastTick, 0, 0}), "每次购买的用时应在 0.001 到 1000000 纳秒之间。"},
        {withMachine({kLeastTick, kMostPurchaseTime + 1, 0}),
         "每次购买的用时应在 0.001 到 1000000 纳秒之间。"},
        {withMachine({kMostTick, kMostPurchaseTime, kMostBatchTime + 1}),
         "每批的其余用时应在 0 到 1000000 微秒之间。"},
    };
    for (const auto& [request, reason] : cases) {
        EXPECT_EQ(refusalReason(request), std::string(reason));
        EXPECT_THROW(OddsEngine{request}, std::invalid_argument);
    }
    EXPECT_EQ(refusalReason(requestFor(1, 1, 1, 0, 1)), std::nullopt);
    EXPECT_EQ(refusalReason(withMachine({kMostTick, kMostPurchaseTime, kMostBatchTime})), std::nullopt);
}

} // namespace
} // namespace zorvane
