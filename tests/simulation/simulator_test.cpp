/*
 * Drives the simulator through a recording view and checks both what the view is told, in order,
 * and the tallies left behind. The view's two public numbers stand for the user's input, N in
 * total and M per batch, and a test sets them before it calls buyOnce or autoBuy. Single buys add
 * to the running tallies, while an automatic run resets them first and goes on until a batch wins.
 * Many tests buy once to leave something behind and then clear the recorded calls, so that only
 * the action under test is compared.
 */
#include "simulation/simulator.h"

#include "tests/support/recording_view.h"
#include "tests/support/scripted_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace zorvane {
namespace {

using testing::RecordingView;
using Call = RecordingView::Call;

// Members are built in declaration order: the generator needs the script's clock, and the
// simulator needs the view and the generator, so it has to come last.
class SimulatorTest : public ::testing::Test {
protected:
    testing::ScriptedClock script{100000, 3};
    RandomSource random{script.clock()};
    RecordingView view;
    Simulator simulator{view, random};
};

TEST_F(SimulatorTest, BuyOnceReadsTotalThenPerBatchAndKeepsCounting)
{
    view.personTimesPerBatch = 100;
    simulator.buyOnce();
    simulator.buyOnce();
    EXPECT_EQ(view.calls[0].operation, "readTotalPersonTimes");
    EXPECT_EQ(view.calls[1].operation, "readPersonTimesPerBatch");
    EXPECT_EQ(view.callsOf("readTotalPersonTimes").size(), 2u);
    // Two batches of 100 purchases at 1 each; the second adds to the first because buyOnce does
    // not reset.
    EXPECT_EQ(simulator.tallies().totalSpent, 200);
    EXPECT_EQ(simulator.tallies().batchCount, 2);
}

TEST_F(SimulatorTest, ResetEmptiesTheLogAndShowsPlainZero)
{
    simulator.buyOnce();
    view.calls.clear();
    simulator.resetTallies();
    // The whole record is compared, so the order counts and no further call is allowed. The spent
    // text is a bare 0, without the words a batch puts around its sum.
    const std::vector<Call> expected{{"clearLog", ""}, {"setSpentText", "0"}};
    EXPECT_EQ(view.calls, expected);
    EXPECT_EQ(simulator.tallies().totalSpent, 0);
    EXPECT_EQ(simulator.tallies().batchCount, 0);
    EXPECT_EQ(simulator.tallies().wonFlag, 0);
}

TEST_F(SimulatorTest, AutoBuyStartsAfreshAndRunsUntilAWin)
{
    view.totalPersonTimes = 200;
    view.personTimesPerBatch = 10;
    simulator.buyOnce();
    simulator.buyOnce();
    view.calls.clear();

    simulator.autoBuy();

    ASSERT_EQ(view.callsOf("clearLog").size(), 1u);
    // One line is logged per batch, so the number of lines serves as the batch count below.
    // Numbering from 1 shows that the two earlier buys were forgotten.
    const auto logLines = view.callsOf("appendLog");
    ASSERT_FALSE(logLines.empty());
    for (std::size_t i = 0; i < logLines.size(); ++i)
        EXPECT_EQ(logLines[i].text, "正在第" + std::to_string(i + 1) + "购买……\r\n");
    // The first text comes from the reset and the last from the winning batch, at 10 per batch.
    EXPECT_EQ(view.callsOf("setSpentText").front().text, "0");
    EXPECT_EQ(view.callsOf("setSpentText").back().text, "共花" + std::to_string(10 * logLines.size()) + "元");
    // Exactly one win, shown last, then the flag is cleared for the next run.
    EXPECT_EQ(view.callsOf("showInfo"), (std::vector<Call>{{"showInfo", "中奖了"}}));
    // Keeps the index size() - 2 below from wrapping around on a short record.
    ASSERT_GE(view.calls.size(), 2u);
    EXPECT_EQ(view.calls[view.calls.size() - 2], (Call{"showInfo", "中奖了"}));
    // The run's batches, and nothing before them, lie between its two brackets.
    const std::vector<Call> start{{"clearLog", ""}, {"setSpentText", "0"}, {"beginAutomaticRun", ""}};
    // The search needs the three calls side by side, so nothing may come between the reset and the
    // opening bracket.
    EXPECT_TRUE(std::search(view.calls.begin(), view.calls.end(), start.begin(), start.end())
                != view.calls.end());
    EXPECT_EQ(view.calls.back(), (Call{"endAutomaticRun", ""}));
    EXPECT_EQ(view.callsOf("beginAutomaticRun").size(), 1u);
    EXPECT_EQ(simulator.tallies().wonFlag, 0);
    EXPECT_EQ(simulator.tallies().batchCount, static_cast<std::int32_t>(logLines.size()));
    // N and M are read anew before every batch.
    EXPECT_EQ(view.callsOf("readTotalPersonTimes").size(), logLines.size() + 1);
}

// Buying all 7088 numbers must include the winning one, so a second log line would mean that the
// run went on after a win.
TEST_F(SimulatorTest, AutoBuyWithEveryNumberBoughtEndsAfterOneBatch)
{
    view.totalPersonTimes = 7088;
    view.personTimesPerBatch = 7088;
    simulator.autoBuy();
    EXPECT_EQ(view.callsOf("appendLog").size(), 1u);
    EXPECT_EQ(simulator.tallies().totalSpent, 7088);
}

TEST_F(SimulatorTest, AutoBuyAfterASingleWinStillRunsAFullRun)
{
    view.totalPersonTimes = 1;
    view.personTimesPerBatch = 1;
    simulator.buyOnce();
    // A single buy leaves the flag set. Unless autoBuy clears it before its loop, the run would
    // count as won before its first batch.
    ASSERT_EQ(simulator.tallies().wonFlag, 1);
    view.calls.clear();
    simulator.autoBuy();
    EXPECT_EQ(view.callsOf("clearLog").size(), 1u);
    EXPECT_EQ(view.callsOf("appendLog").size(), 1u);
    EXPECT_EQ(view.callsOf("showInfo").size(), 1u);
}

struct UnwinnableCase {
    std::int32_t totalPersonTimes;
    std::int32_t personTimesPerBatch;
};

void PrintTo(const UnwinnableCase& c, std::ostream* out)
{
    *out << "N=" << c.totalPersonTimes << " M=" << c.personTimesPerBatch;
}

// SimulatorTest already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AutoBuyRefusalTest : public SimulatorTest, public ::testing::WithParamInterface<UnwinnableCase> {};

TEST_P(AutoBuyRefusalTest, RefusesBeforeAnythingChanges)
{
    view.totalPersonTimes = 7088;
    view.personTimesPerBatch = 100;
    // A valid buy makes the tallies differ from their reset values and moves the generator, so an
    // unwanted reset or draw would show up below.
    simulator.buyOnce();
    const SimulatorTallies before = simulator.tallies();
    const GeneratorSnapshot generatorBefore = random.snapshot();
    view.calls.clear();

    view.totalPersonTimes = GetParam().totalPersonTimes;
    view.personTimesPerBatch = GetParam().personTimesPerBatch;
    simulator.autoBuy();

    EXPECT_EQ(view.callsOf("showInfo"), (std::vector<Call>{{"showInfo", kAutoBuyRefusedText}}));
    EXPECT_TRUE(view.callsOf("clearLog").empty());
    EXPECT_TRUE(view.callsOf("setSpentText").empty());
    EXPECT_TRUE(view.callsOf("appendLog").empty());
    EXPECT_TRUE(view.callsOf("setTitle").empty());
    EXPECT_TRUE(view.callsOf("beginAutomaticRun").empty());
    EXPECT_EQ(simulator.tallies().totalSpent, before.totalSpent);
    EXPECT_EQ(simulator.tallies().batchCount, before.batchCount);
    EXPECT_EQ(simulator.tallies().wonFlag, before.wonFlag);
    EXPECT_EQ(random.snapshot(), generatorBefore);
}

// Without numbers to draw or purchases to make no batch can win, and a run that ends only on a win
// would never stop. The last case is the lowest 32-bit value for both, written as a subtraction
// because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Inputs, AutoBuyRefusalTest,
                         ::testing::Values(UnwinnableCase{0, 100}, UnwinnableCase{-5, 100},
                                           UnwinnableCase{7088, 0}, UnwinnableCase{7088, -1},
                                           UnwinnableCase{0, 0},
                                           UnwinnableCase{-2147483647 - 1, -2147483647 - 1}));

} // namespace
} // namespace zorvane
