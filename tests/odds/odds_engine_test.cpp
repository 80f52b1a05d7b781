#include "odds/odds_engine.h"

#include "odds/run_clock.h"
#include "simulation/simulator.h"
#include "tests/odds/request_for.h"
#include "tests/support/recording_view.h"

#include <gtest/gtest.h>

#include <thread>

namespace zorvane {
namespace {

// What pressing 自动买 `runs` times in a window whose clock is a RunClock from `start` shows:
// the number of log lines of each run.
std::vector<std::int32_t> pressAutoBuy(std::int32_t total, std::int32_t perBatch, std::uint32_t start,
                                       std::int64_t runs)
{
    RunClock clock(start);
    RandomSource random(clock.reader());
    testing::RecordingView view;
    view.totalPersonTimes = total;
    view.personTimesPerBatch = perBatch;
    Simulator simulator(view, random);
    std::vector<std::int32_t> logLines;
    for (std::int64_t run = 0; run < runs; ++run) {
        view.calls.clear();
        simulator.autoBuy();
        logLines.push_back(static_cast<std::int32_t>(view.callsOf("appendLog").size()));
    }
    return logLines;
}

std::vector<std::int32_t> runEngine(const OddsRequest& request)
{
    OddsEngine engine(request);
    OddsOutcome outcome = engine.wait();
    EXPECT_FALSE(outcome.partial);
    EXPECT_EQ(engine.finishedRuns(), request.runs);
    return outcome.batchesToWin;
}

TEST(OddsEngine, RunsAsRepeatedAutoBuyPressesOneGroupAfterAnother)
{
    // 250 runs make three groups, each from its own start a fixed spacing apart.
    const OddsRequest request = requestFor(7088, 100, 250, 123456, 1);
    std::vector<std::int32_t> expected;
    for (std::int64_t first = 0; first < request.runs; first += OddsEngine::kRunsPerGroup) {
        const auto start =
            request.start
            + static_cast<std::uint32_t>(first / OddsEngine::kRunsPerGroup) * OddsEngine::kGroupStride;
        const auto runs = std::min(OddsEngine::kRunsPerGroup, request.runs - first);
        const auto pressed = pressAutoBuy(request.totalPersonTimes, request.personTimesPerBatch, start, runs);
        expected.insert(expected.end(), pressed.begin(), pressed.end());
    }
    EXPECT_EQ(runEngine(request), expected);
}

TEST(OddsEngine, SameRequestSameOutcomeWhateverTheThreads)
{
    OddsRequest request = requestFor(1000000, 100, 450, 42, 1);
    const std::vector<std::int32_t> oneThread = runEngine(request);
    for (const int threads : {2, 3, 8}) {
        request.threads = threads;
        EXPECT_EQ(runEngine(request), oneThread) << threads << " threads";
    }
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
    };
    for (const auto& [request, reason] : cases) {
        EXPECT_EQ(refusalReason(request), std::string(reason));
        EXPECT_THROW(OddsEngine{request}, std::invalid_argument);
    }
    EXPECT_EQ(refusalReason(requestFor(1, 1, 1, 0, 1)), std::nullopt);
}

} // namespace
} // namespace zorvane
