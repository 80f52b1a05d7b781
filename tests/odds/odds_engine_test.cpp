#include "odds/odds_engine.h"

#include "odds/machine_grid.h"
#include "odds/pause_source.h"
#include "odds/run_group.h"
#include "simulation/simulator.h"
#include "tests/odds/request_for.h"
#include "tests/support/reference_batch.h"

#include <gtest/gtest.h>

#include <thread>

namespace zorvane {
namespace {

// A machine's clock as it is defined: real time counted from a moment `intoTick` into the tick at
// whose start the clock showed `start`, and the reading the whole milliseconds that the current
// tick's start has reached. Every purchase reads it and then takes the purchase time; the log line
// that ends a batch takes the rest of the batch's time; a person's pause is time like any other.
class LiteralMachineClock {
public:
    LiteralMachineClock(ClockPlace place, const Machine& machine)
        : start_(place.shown)
        , machine_(machine)
        , now_(place.intoTick)
    {
    }

    std::uint32_t readForPurchase()
    {
        const std::uint64_t tickStart = now_ / machine_.tickPicoseconds * machine_.tickPicoseconds;
        now_ += machine_.purchasePicoseconds;
        return start_ + static_cast<std::uint32_t>(tickStart / kPicosecondsPerMillisecond);
    }
    void endBatch() { now_ += machine_.batchPicoseconds; }
    void pause(std::uint64_t picoseconds) { now_ += picoseconds; }

private:
    std::uint32_t start_;
    Machine machine_;
    std::uint64_t now_;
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

// A program opened at `place` on the machine, with the literal batch: its generator and offset as
// the program starts them, its clock the machine's.
class LiteralProgram {
public:
    LiteralProgram(ClockPlace place, const Machine& machine)
        : clock_(place, machine)
        , random_([this] { return clock_.readForPurchase(); })
        , view_(clock_)
    {
    }

    // One press of 自动买: batches until one wins.
    std::int32_t autoBuy(std::int32_t total, std::int32_t perBatch)
    {
        SimulatorTallies tallies;
        do
            testing::runReferenceBatch(total, perBatch, tallies, random_, view_, bought_,
                                       testing::ReferencePool::Reachable);
        while (tallies.wonFlag == 0);
        return tallies.batchCount;
    }
    void pause(std::uint64_t picoseconds) { clock_.pause(picoseconds); }

private:
    LiteralMachineClock clock_;
    RandomSource random_;
    ClockedView view_;
    std::vector<std::int32_t> bought_;
};

// The first 自动买 of `runs` programs, each opened where the engine opens them.
std::vector<std::int32_t> literalFirstRuns(std::int32_t total, std::int32_t perBatch, std::uint32_t start,
                                           std::uint64_t firstIndex, const Machine& machine,
                                           std::int64_t runs)
{
    std::vector<std::int32_t> batchesToWin;
    for (std::int64_t run = 0; run < runs; ++run) {
        LiteralProgram program(spreadClockPlace(start, firstIndex + static_cast<std::uint64_t>(run), machine),
                               machine);
        batchesToWin.push_back(program.autoBuy(total, perBatch));
    }
    return batchesToWin;
}

// One program: its first run, then `runs` runs each after a pause from `pauses`.
std::vector<std::int32_t> literalRunsAfterWins(std::int32_t total, std::int32_t perBatch, ClockPlace place,
                                               const Machine& machine, const PauseRange& pause,
                                               std::uint64_t pauseSeed, std::int64_t runs)
{
    LiteralProgram program(place, machine);
    PauseSource pauses(pause, pauseSeed);
    program.autoBuy(total, perBatch);
    std::vector<std::int32_t> batchesToWin;
    for (std::int64_t run = 0; run < runs; ++run) {
        program.pause(pauses.next());
        batchesToWin.push_back(program.autoBuy(total, perBatch));
    }
    return batchesToWin;
}

OddsOutcome runEngine(const OddsRequest& request)
{
    OddsEngine engine(request);
    OddsOutcome outcome = engine.wait();
    EXPECT_FALSE(outcome.afterAWin.partial);
    EXPECT_FALSE(outcome.firstRun.partial);
    EXPECT_EQ(engine.finishedRuns(), engine.requestedRuns());
    return outcome;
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

struct Goods {
    std::int32_t total;
    std::int32_t perBatch;
    std::int64_t runs;
    std::uint32_t start;
};

constexpr Goods kGoods[] = {
    {7088, 1, 2, 0},      {7088, 100, 20, 4'294'967'000}, // the clock wraps during the runs
    {50, 7, 30, 123'456}, {20000, 7, 1, 99},
    {1000, 2000, 5, 7}, // more person-times than the goods have
    {40000, 3000, 3, 0}, // a pool wider than the generator's outputs
    {40000, 40000, 3, 0}, // every number that can win sold long before the last purchase
};

constexpr std::uint64_t kSecond = kPicosecondsPerSecond;

// Pressed at once, a person's few seconds, pauses shorter than a tick, and one the length of a tick.
constexpr PauseRange kPauses[] = {{0, 0},
                                  {1 * kSecond, 5 * kSecond},
                                  {100 * kPicosecondsPerMicrosecond, 300 * kPicosecondsPerMicrosecond},
                                  {15'625 * kPicosecondsPerMicrosecond, 15'625 * kPicosecondsPerMicrosecond}};

TEST(OddsEngine, EachFirstRunCostsWhatTheLiteralBatchOfAProgramJustOpenedCosts)
{
#ifdef __SANITIZE_THREAD__
    // One thread, and the literal batch slowed a hundredfold: the plain and the address-sanitized
    // suites run it.
    GTEST_SKIP() << "single-threaded";
#endif
    for (const Machine& machine : kMachines) {
        for (const Goods& c : kGoods) {
            SCOPED_TRACE(::testing::Message()
                         << machineText(machine) << ", N " << c.total << " M " << c.perBatch);
            const std::atomic<bool> stop{false};
            std::atomic<std::int64_t> finished{0};
            // From the first program on, and from further along the places.
            for (const std::uint64_t firstIndex : {0u, 777u})
                EXPECT_EQ(
                    runFirstRuns(c.total, c.perBatch, c.start, firstIndex, machine, c.runs, stop, finished),
                    literalFirstRuns(c.total, c.perBatch, c.start, firstIndex, machine, c.runs));
        }
    }
}

TEST(OddsEngine, EachRunAfterAWinCostsWhatTheLiteralBatchCostsAfterThePause)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "single-threaded";
#endif
    for (const Machine& machine : kMachines) {
        for (const Goods& c : kGoods) {
            for (std::size_t p = 0; p < std::size(kPauses); ++p) {
                const PauseRange& pause = kPauses[p];
                SCOPED_TRACE(::testing::Message()
                             << machineText(machine) << ", N " << c.total << " M " << c.perBatch << ", pause "
                             << pause.shortestPicoseconds << "-" << pause.longestPicoseconds << " ps");
                const std::atomic<bool> stop{false};
                std::atomic<std::int64_t> finished{0};
                // Opened at a tick's start, or a third of the way into it.
                const ClockPlace place{c.start, p % 2 == 0 ? 0 : machine.tickPicoseconds / 3};
                EXPECT_EQ(
                    runAfterWins(c.total, c.perBatch, place, machine, pause, 41, c.runs, stop, finished),
                    literalRunsAfterWins(c.total, c.perBatch, place, machine, pause, 41, c.runs));
            }
        }
    }
}

// What the request's groups of both kinds must hold on one machine.
void expectTheLiteralRuns(const OddsRequest& request, const MachineRuns& runs, std::int64_t machineIndex,
                          std::int64_t runsOnTheMachine, std::int64_t runsPerGroup)
{
    std::vector<std::int32_t> afterWins;
    for (std::int64_t first = 0; first < runsOnTheMachine; first += runsPerGroup) {
        const std::int64_t group = first / runsPerGroup;
        const auto place = OddsPlan::placesFrom(machineIndex) + static_cast<std::uint64_t>(group);
        const ClockPlace opened{request.start + static_cast<std::uint32_t>(place) * OddsPlan::kGroupStride,
                                0};
        const auto literal =
            literalRunsAfterWins(request.totalPersonTimes, request.personTimesPerBatch, opened, runs.machine,
                                 request.pause, OddsPlan::pauseSeed(request.start, machineIndex, group),
                                 std::min(runsPerGroup, runsOnTheMachine - first));
        afterWins.insert(afterWins.end(), literal.begin(), literal.end());
    }
    EXPECT_EQ(runs.afterAWin.batchesToWin, afterWins);
    EXPECT_EQ(runs.afterAWin.groupSizes.size(),
              static_cast<std::size_t>((runsOnTheMachine + runsPerGroup - 1) / runsPerGroup));
    EXPECT_FALSE(runs.afterAWin.independentRuns);
    EXPECT_EQ(runs.firstRun.batchesToWin,
              literalFirstRuns(request.totalPersonTimes, request.personTimesPerBatch, request.start,
                               OddsPlan::placesFrom(machineIndex), runs.machine, runsOnTheMachine));
    EXPECT_TRUE(runs.firstRun.independentRuns);
}

TEST(OddsEngine, RunsGroupAfterGroupEachFromItsOwnStart)
{
    // 250 runs make three groups, each one program opened a fixed spacing apart on the clock.
    OddsRequest request = requestFor(50, 7, 250, 123456, 3);
    request.machine = machineOf(4, 20, 1000);
    for (const PauseRange& pause : kPauses) {
        request.pause = pause;
        const OddsOutcome outcome = runEngine(request);
        expectTheLiteralRuns(request, outcome, 0, request.runs, OddsPlan::kRunsPerGroup);
    }
}

// Where the machine matters, the same kinds of run again on each machine of the grid, each machine's
// in small groups from places of its own.
TEST(OddsEngine, RunsTheGridsMachinesWhereTheMachineMatters)
{
    const OddsRequest request = requestFor(50, 7, 120, 99, 3);
    OddsEngine engine(request);
    const OddsOutcome outcome = engine.wait();
    const std::vector<Machine> machines = gridMachines(request);
    ASSERT_EQ(machines.size(), kGridTicks.size() * kGridBatchTimes.size());
    ASSERT_EQ(outcome.grid.size(), machines.size());
    EXPECT_EQ(engine.requestedRuns(),
              2 * (request.runs + gridRuns(request) * static_cast<std::int64_t>(machines.size())));
    EXPECT_EQ(engine.finishedRuns(), engine.requestedRuns());
    for (std::size_t m = 0; m < machines.size(); ++m) {
        const MachineRuns& runs = outcome.grid[m];
        SCOPED_TRACE(machineText(runs.machine));
        EXPECT_EQ(runs.machine, machines[m]);
        EXPECT_FALSE(runs.afterAWin.partial);
        EXPECT_FALSE(runs.firstRun.partial);
        expectTheLiteralRuns(request, runs, static_cast<std::int64_t>(m) + 1, gridRuns(request),
                             OddsPlan::kGridRunsPerGroup);
    }
    // From M = 64 on, or with every number bought in one batch, the machine does not matter.
    for (const OddsRequest& unmoved :
         {requestFor(7088, kMachineMattersBelow, 10, 0, 2), requestFor(50, 50, 10, 0, 2)})
        EXPECT_TRUE(OddsEngine(unmoved).wait().grid.empty());
}

TEST(OddsEngine, SameRequestSameOutcomeWhateverTheThreads)
{
    OddsRequest request = requestFor(1000000, 100, 450, 42, 1);
    const OddsOutcome oneThread = runEngine(request);
    for (const int threads : {2, 3, 8}) {
        request.threads = threads;
        const OddsOutcome outcome = runEngine(request);
        EXPECT_EQ(outcome.afterAWin.batchesToWin, oneThread.afterAWin.batchesToWin) << threads << " threads";
        EXPECT_EQ(outcome.firstRun.batchesToWin, oneThread.firstRun.batchesToWin) << threads << " threads";
    }
    OddsRequest small = requestFor(300, 3, 150, 7, 1);
    const OddsOutcome alone = OddsEngine(small).wait();
    small.threads = 5;
    const OddsOutcome shared = OddsEngine(small).wait();
    ASSERT_EQ(shared.grid.size(), alone.grid.size());
    for (std::size_t m = 0; m < alone.grid.size(); ++m) {
        EXPECT_EQ(shared.grid[m].afterAWin.batchesToWin, alone.grid[m].afterAWin.batchesToWin)
            << "grid machine " << m;
        EXPECT_EQ(shared.grid[m].firstRun.batchesToWin, alone.grid[m].firstRun.batchesToWin)
            << "grid machine " << m;
    }
    // Starts a millisecond apart give the same seeds within a few purchases; seconds apart they
    // land elsewhere in the generator's cycle.
    request.start += 5000;
    const OddsOutcome elsewhere = runEngine(request);
    EXPECT_NE(elsewhere.afterAWin.batchesToWin, oneThread.afterAWin.batchesToWin) << "another start";
    EXPECT_NE(elsewhere.firstRun.batchesToWin, oneThread.firstRun.batchesToWin) << "another start";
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
    EXPECT_TRUE(outcome.afterAWin.partial);
    EXPECT_TRUE(outcome.firstRun.partial);
    EXPECT_GE(outcome.afterAWin.batchesToWin.size() + outcome.firstRun.batchesToWin.size(), 1u);
    EXPECT_EQ(static_cast<std::int64_t>(outcome.afterAWin.batchesToWin.size()
                                        + outcome.firstRun.batchesToWin.size()),
              engine.finishedRuns());
    for (const KindRuns* runs : {&outcome.afterAWin, &outcome.firstRun})
        for (const std::int32_t batches : runs->batchesToWin)
            EXPECT_GE(batches, 1);
}

OddsRequest withMachine(const Machine& machine)
{
    OddsRequest request = requestFor(7088, 100, 10, 0, 1);
    request.machine = machine;
    return request;
}

OddsRequest withPause(const PauseRange& pause)
{
    OddsRequest request = requestFor(7088, 100, 10, 0, 1);
    request.pause = pause;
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
        {withPause({2 * kSecond, kSecond}), kPauseRefusedText},
        {withPause({0, kMostPause + 1}), kPauseRefusedText},
    };
    for (const auto& [request, reason] : cases) {
        EXPECT_EQ(refusalReason(request), std::string(reason));
        EXPECT_THROW(OddsEngine{request}, std::invalid_argument);
    }
    EXPECT_EQ(refusalReason(requestFor(1, 1, 1, 0, 1)), std::nullopt);
    EXPECT_EQ(refusalReason(withMachine({kMostTick, kMostPurchaseTime, kMostBatchTime})), std::nullopt);
    EXPECT_EQ(refusalReason(withPause({kMostPause, kMostPause})), std::nullopt);
}

} // namespace
} // namespace zorvane
