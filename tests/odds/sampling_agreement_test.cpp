#include "odds/grouped_estimate.h"
#include "odds/machine_grid.h"
#include "odds/odds_engine.h"
#include "odds/odds_plan.h"
#include "odds/odds_report.h"
#include "tests/odds/request_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zorvane {
namespace {

// Two figures that measure the same thing from different runs agree when they lie within this many
// of their combined standard errors. The starts are fixed, so a case passes or fails for good; four
// leaves a correct engine about one chance in fifteen thousand per comparison of failing a start,
// while the faults these cases are for (a grid whose runs skip the pause, or that measures a kind
// by the other's definition) move several figures of the table by five or more.
constexpr double kAllowedStandardErrors = 4;

// An estimate's standard error, from its 95 % interval over `degrees` degrees of freedom.
double standardError(const Estimate& estimate, std::int64_t degrees)
{
    return (estimate.interval->high - estimate.interval->low) / 2
           / studentT95(static_cast<int>(std::min<std::int64_t>(degrees, 1 << 30)));
}

struct Measured {
    double value;
    double standardError;
};

::testing::AssertionResult agreeWithinSamplingError(const Measured& a, const Measured& b)
{
    const double apart = std::abs(a.value - b.value) / std::hypot(a.standardError, b.standardError);
    if (apart <= kAllowedStandardErrors)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.value << " ± " << a.standardError << " and " << b.value << " ± "
                                         << b.standardError << " lie " << apart << " standard errors apart";
}

OddsReport reportOf(const OddsRequest& request)
{
    OddsEngine engine(request);
    return makeOddsReport(request, engine.wait());
}

Measured kindOnTheRequestsMachine(const KindFigures& figures, RunKind kind)
{
    // Runs after a win are independent only group by group; first runs run by run.
    const std::int64_t degrees = kind == RunKind::AfterAWin ? figures.groups - 1 : figures.runs.count() - 1;
    return {figures.estimates->costRatio.value, standardError(figures.estimates->costRatio, degrees)};
}

Measured kindOnTheGrid(const MachineEstimate& machine, RunKind kind)
{
    if (kind == RunKind::AfterAWin) {
        const std::int64_t groups =
            (machine.runs + OddsPlan::kGridRunsPerGroup - 1) / OddsPlan::kGridRunsPerGroup;
        return {machine.costRatio->value, standardError(*machine.costRatio, groups - 1)};
    }
    return {machine.firstRunCostRatio->value,
            standardError(*machine.firstRunCostRatio, machine.firstRunRuns - 1)};
}

constexpr Machine machineOf(std::uint64_t tickMicroseconds, std::uint64_t batchMicroseconds)
{
    return {tickMicroseconds * kPicosecondsPerMicrosecond, kDefaultMachine.purchasePicoseconds,
            batchMicroseconds * kPicosecondsPerMicrosecond};
}

struct GridCase {
    std::int32_t total;
    std::int32_t perBatch;
    Machine machine;
    PauseRange pause;
};

constexpr std::uint64_t kSecond = kPicosecondsPerSecond;

// Machines where the runs after a win cost most differently from back-to-back runs and from first
// runs: Windows' tick with slow batches, a fast timer with slow batches; and a person's pause,
// pauses long and short, and none.
constexpr GridCase kGridCases[] = {
    {20000, 7, machineOf(15'625, 100), {1 * kSecond, 5 * kSecond}},
    {7088, 1, machineOf(1'000, 100), {1 * kSecond, 5 * kSecond}},
    {7088, 1, machineOf(1'000, 100), {0, 0}},
    {7088, 2, machineOf(4'000, 10), {kSecond / 10, 10 * kSecond}},
    {32768, 1, machineOf(15'625, 1'000), {1 * kSecond, 5 * kSecond}},
};

// The request's machine is one of the grid's, and the grid runs it by the same definitions in
// smaller groups: both kinds must come out the same within sampling error.
TEST(OddsSampling, TheGridAgreesWithTheRequestOnTheSameMachine)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "figures, not threads: the plain suite runs it";
#endif
    for (const GridCase& c : kGridCases) {
        OddsRequest request = requestFor(c.total, c.perBatch, 24000, 20'270'104, 4);
        request.machine = c.machine;
        request.pause = c.pause;
        SCOPED_TRACE(::testing::Message()
                     << c.total << " / " << c.perBatch << ", " << machineText(c.machine) << ", pause "
                     << c.pause.shortestPicoseconds << "-" << c.pause.longestPicoseconds << " ps");
        const OddsReport report = reportOf(request);
        const auto onGrid = std::find_if(report.grid.begin(), report.grid.end(),
                                         [&](const MachineEstimate& m) { return m.machine == c.machine; });
        ASSERT_NE(onGrid, report.grid.end());
        for (const RunKind kind : {RunKind::AfterAWin, RunKind::FirstRun}) {
            SCOPED_TRACE(kind == RunKind::AfterAWin ? "after a win" : "first run");
            EXPECT_TRUE(agreeWithinSamplingError(kindOnTheRequestsMachine(report.of(kind), kind),
                                                 kindOnTheGrid(*onGrid, kind)));
        }
    }
}

// From 64 purchases a batch on, the purchases within a batch move the seeds apart whatever the
// program has drawn before, so a program just opened costs what one after a win costs.
TEST(OddsSampling, FromSixtyFourPurchasesABatchBothKindsCostTheSame)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "figures, not threads: the plain suite runs it";
#endif
    for (const std::int32_t perBatch : {100, kMachineMattersBelow}) {
        SCOPED_TRACE(::testing::Message() << "7088 / " << perBatch);
        const OddsReport report = reportOf(requestFor(7088, perBatch, 20000, 20'270'104, 4));
        EXPECT_TRUE(agreeWithinSamplingError(kindOnTheRequestsMachine(report.firstRun, RunKind::FirstRun),
                                             kindOnTheRequestsMachine(report.afterAWin, RunKind::AfterAWin)));
        EXPECT_FALSE(report.kindsDiffer());
    }
}

} // namespace
} // namespace zorvane
