#include "purchase_batch.h"

#include "recording_view.h"
#include "reference_batch.h"
#include "scripted_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>

namespace zorvane {
namespace {

using testing::RecordingView;
using testing::ReferencePool;
using testing::ScriptedClock;
using Call = RecordingView::Call;

class PurchaseBatchTest : public ::testing::Test {
protected:
    ScriptedClock script{5000, 7};
    RandomSource random{script.clock()};
    RecordingView view;
    PurchaseBatch batch{random, view};
    SimulatorTallies tallies;
};

TEST_F(PurchaseBatchTest, ShowsCaptionSpentTextAndLogLineInThatOrder)
{
    batch.run(7088, 0, tallies);
    const std::vector<Call> expected{{"setTitle", "Zorvane    本次中奖号：42"},
                                     {"setSpentText", "共花0元"},
                                     {"appendLog", "正在第1购买……\r\n"}};
    EXPECT_EQ(view.calls, expected);
}

TEST_F(PurchaseBatchTest, TextsFollowTheTallies)
{
    EXPECT_EQ(winningNumberCaption(1234), "Zorvane    本次中奖号：1234");
    EXPECT_EQ(winningNumberCaption(-7), "Zorvane    本次中奖号：-7");
    EXPECT_EQ(spentText(300), "共花300元");
    EXPECT_EQ(spentText(-5), "共花-5元");
    EXPECT_EQ(batchLogLine(3), "正在第3购买……\r\n");
}

TEST_F(PurchaseBatchTest, ThreeBatchesOfAHundredSpendThreeHundred)
{
    for (int i = 0; i < 3; ++i)
        batch.run(7088, 100, tallies);
    EXPECT_EQ(tallies.totalSpent, 300);
    EXPECT_EQ(tallies.batchCount, 3);
    EXPECT_EQ(view.callsOf("setSpentText").back().text, "共花300元");
    EXPECT_EQ(view.callsOf("appendLog").back().text, "正在第3购买……\r\n");
}

TEST_F(PurchaseBatchTest, BuysDistinctNumbersOfThePool)
{
    std::vector<std::int32_t> bought;
    batch.run(7088, 100, tallies, [&](std::int32_t number) { bought.push_back(number); });
    ASSERT_EQ(bought.size(), 100u);
    EXPECT_EQ(std::set<std::int32_t>(bought.begin(), bought.end()).size(), 100u);
    EXPECT_GE(*std::min_element(bought.begin(), bought.end()), 1);
    EXPECT_LE(*std::max_element(bought.begin(), bought.end()), 7088);
    EXPECT_EQ(script.reads(), 100u); // one clock read, that is one reseed, per purchase
}

TEST_F(PurchaseBatchTest, NegativePersonTimesSpendNegativelyAndBuyNothing)
{
    tallies.wonFlag = 1;
    batch.run(7088, -5, tallies);
    EXPECT_EQ(view.callsOf("setSpentText").back().text, "共花-5元");
    EXPECT_EQ(tallies.batchCount, 1);
    EXPECT_EQ(tallies.wonFlag, 1);
    EXPECT_EQ(script.reads(), 0u);
    EXPECT_TRUE(view.callsOf("showInfo").empty());
}

TEST_F(PurchaseBatchTest, SingleNumberIsBoughtAndWinsWithoutConsumingOutput)
{
    batch.run(1, 1, tallies);
    EXPECT_EQ(view.callsOf("setTitle").back().text, "Zorvane    本次中奖号：1");
    EXPECT_EQ(view.calls.back(), (Call{"showInfo", "中奖了"}));
    EXPECT_EQ(tallies.wonFlag, 1);
    // The reseed set the state to the seed; neither draw stepped it.
    EXPECT_EQ(random.snapshot().state, 5000u);
}

TEST_F(PurchaseBatchTest, TalliesWrapAt32Bits)
{
    tallies.totalSpent = INT_MAX;
    tallies.batchCount = INT_MAX;
    batch.run(0, 1, tallies);
    EXPECT_EQ(tallies.totalSpent, INT_MIN);
    EXPECT_EQ(tallies.batchCount, INT_MIN);
    EXPECT_EQ(view.callsOf("appendLog").back().text, "正在第-2147483648购买……\r\n");
}

TEST_F(PurchaseBatchTest, EveryNumberBoughtAlwaysWins)
{
    for (std::int32_t total : {2, 7088, 32768, 32769}) {
        tallies = {};
        view.calls.clear();
        batch.run(total, total, tallies);
        EXPECT_EQ(tallies.wonFlag, 1) << total;
        EXPECT_EQ(view.calls.back(), (Call{"showInfo", "中奖了"})) << total;
    }
}

// Runs the fast batch and the reference on the same clock script from the same generator state,
// and compares everything either of them lets anyone see.
struct Outcome {
    std::vector<std::int32_t> bought;
    std::vector<Call> calls;
    std::int32_t totalSpent;
    std::int32_t batchCount;
    std::int32_t wonFlag;
    GeneratorSnapshot generator;
    std::uint64_t clockReads;
};

enum class Runner { Fast, FastWithoutObserver, Reference };

Outcome runWith(Runner runner, std::int32_t total, std::int32_t personTimes, const GeneratorSnapshot& start,
                ScriptedClock& script, std::int32_t wonFlagBefore, ReferencePool extent)
{
    script.restart();
    RandomSource random(script.clock());
    random.restore(start);
    RecordingView view;
    SimulatorTallies tallies{1000, 41, wonFlagBefore};
    std::vector<std::int32_t> bought;
    switch (runner) {
    case Runner::Fast:
        PurchaseBatch(random, view).run(total, personTimes, tallies, [&](std::int32_t n) { bought.push_back(n); });
        break;
    case Runner::FastWithoutObserver:
        PurchaseBatch(random, view).run(total, personTimes, tallies);
        break;
    case Runner::Reference:
        testing::runReferenceBatch(total, personTimes, tallies, random, view, bought, extent);
        break;
    }
    return {bought, view.calls, tallies.totalSpent, tallies.batchCount, tallies.wonFlag, random.snapshot(),
            script.reads()};
}

void expectSameOutcome(std::int32_t total, std::int32_t personTimes, const GeneratorSnapshot& start,
                       ScriptedClock& script, std::int32_t wonFlagBefore)
{
    SCOPED_TRACE(::testing::Message() << "N " << total << " M " << personTimes << " state " << start.state
                                      << " offset " << start.offset);
    const ReferencePool extent = total > 2'000'000 || personTimes > 20'000 ? ReferencePool::Reachable
                                                                            : ReferencePool::Whole;
    const Outcome expected = runWith(Runner::Reference, total, personTimes, start, script, wonFlagBefore, extent);
    const Outcome fast = runWith(Runner::Fast, total, personTimes, start, script, wonFlagBefore, extent);
    EXPECT_EQ(fast.bought, expected.bought);
    EXPECT_EQ(fast.calls, expected.calls);
    EXPECT_EQ(fast.generator, expected.generator);
    EXPECT_EQ(fast.clockReads, expected.clockReads);
    EXPECT_EQ(fast.wonFlag, expected.wonFlag);
    EXPECT_EQ(fast.totalSpent, expected.totalSpent);
    EXPECT_EQ(fast.batchCount, expected.batchCount);

    const Outcome unobserved =
        runWith(Runner::FastWithoutObserver, total, personTimes, start, script, wonFlagBefore, extent);
    EXPECT_EQ(unobserved.calls, expected.calls);
    EXPECT_EQ(unobserved.generator, expected.generator);
    EXPECT_EQ(unobserved.clockReads, expected.clockReads);
    EXPECT_EQ(unobserved.wonFlag, expected.wonFlag);
}

struct DifferentialCase {
    std::int32_t total;
    std::vector<std::int32_t> personTimes;
    std::size_t scripts = 4; // the long cases run on fewer clock scripts
};

class PurchaseBatchDifferentialTest : public ::testing::TestWithParam<DifferentialCase> {};

TEST_P(PurchaseBatchDifferentialTest, MatchesTheReferenceBatch)
{
    const DifferentialCase& c = GetParam();
    struct Script {
        std::uint32_t start;
        std::uint32_t readsPerTick;
        GeneratorSnapshot generator;
    };
    const Script scripts[] = {{1000, 1, {1, 0}}, {4294967290u, 3, {1, 0}}, {77777, 1000000, {12345, 678}},
                              {123, 50, {0xDEADBEEF, 0xFFFFFF00}}};
    for (std::size_t i = 0; i < std::min(c.scripts, std::size(scripts)); ++i) {
        const Script& s = scripts[i];
        ScriptedClock script(s.start, s.readsPerTick);
        for (const std::int32_t personTimes : c.personTimes) {
            for (const std::int32_t wonFlagBefore : {0, 1})
                expectSameOutcome(c.total, personTimes, s.generator, script, wonFlagBefore);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PurchaseBatchDifferentialTest,
    ::testing::Values(DifferentialCase{-5, {-5, 0, 1, 3}}, DifferentialCase{0, {-1, 0, 1, 2}},
                      DifferentialCase{1, {-5, 0, 1, 2, 9}}, DifferentialCase{2, {-1, 0, 1, 2, 3, 50}},
                      DifferentialCase{7088, {-5, 0, 1, 100, 7087, 7088, 7089, 20000}},
                      DifferentialCase{32767, {0, 1, 100, 32766, 32767, 32768}},
                      DifferentialCase{32768, {0, 1, 100, 32768, 40000}},
                      DifferentialCase{32769, {0, 1, 100, 32768, 32769, 32770}},
                      DifferentialCase{1000000, {-5, 0, 1, 100}}, DifferentialCase{1000000, {70000}, 2},
                      DifferentialCase{2147483647, {-5, 0, 1, 100}}, DifferentialCase{2147483647, {70000}, 2}));

TEST(PurchaseBatchReuseTest, OneBatchObjectMatchesTheReferenceBatchAfterBatch)
{
    struct Step {
        std::int32_t total;
        std::int32_t personTimes;
    };
    // Each step follows one that left the pool in another state: compacted, in the tree, short.
    const Step steps[] = {{1000000, 70000}, {65539, 46629}, {7088, 100},   {2147483647, 40000},
                          {300, 290},       {32769, 32769}, {70000, 300}, {5, 3},
                          {100000, 257},    {100000, 100},  {0, 5}};
    ScriptedClock script(9000, 5);
    RecordingView fastView;
    RandomSource fastRandom(script.clock());
    PurchaseBatch reused(fastRandom, fastView);
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "N " << step.total << " M " << step.personTimes);
        const GeneratorSnapshot start{0x1234567u ^ static_cast<std::uint32_t>(step.total), 4242};

        script.restart();
        fastRandom.restore(start);
        RecordingView referenceView;
        SimulatorTallies referenceTallies;
        std::vector<std::int32_t> expected;
        testing::runReferenceBatch(step.total, step.personTimes, referenceTallies, fastRandom, referenceView,
                                   expected, ReferencePool::Reachable);
        const GeneratorSnapshot expectedGenerator = fastRandom.snapshot();

        script.restart();
        fastRandom.restore(start);
        fastView.calls.clear();
        SimulatorTallies tallies;
        std::vector<std::int32_t> bought;
        reused.run(step.total, step.personTimes, tallies, [&](std::int32_t n) { bought.push_back(n); });
        EXPECT_EQ(bought, expected);
        EXPECT_EQ(fastView.calls, referenceView.calls);
        EXPECT_EQ(fastRandom.snapshot(), expectedGenerator);
        EXPECT_EQ(tallies.wonFlag, referenceTallies.wonFlag);

        // Unobserved, the batch may skip the pool, which leaves it in yet another state.
        script.restart();
        fastRandom.restore(start);
        fastView.calls.clear();
        SimulatorTallies unobservedTallies;
        reused.run(step.total, step.personTimes, unobservedTallies);
        EXPECT_EQ(fastView.calls, referenceView.calls);
        EXPECT_EQ(fastRandom.snapshot(), expectedGenerator);
    }
}

TEST(PurchaseBatchRandomDifferentialTest, MatchesTheReferenceBatchOnRandomInputs)
{
    std::mt19937 random(20261216);
    for (int round = 0; round < 300; ++round) {
        const std::int32_t total = std::uniform_int_distribution<std::int32_t>(-3, 70000)(random);
        const std::int32_t personTimes = std::uniform_int_distribution<std::int32_t>(-3, 3000)(random);
        ScriptedClock script(static_cast<std::uint32_t>(random()),
                             std::uniform_int_distribution<std::uint32_t>(1, 200)(random));
        const GeneratorSnapshot start{static_cast<std::uint32_t>(random()), static_cast<std::uint32_t>(random())};
        expectSameOutcome(total, personTimes, start, script, round % 2);
    }
}

} // namespace
} // namespace zorvane
