#include "simulation/purchase_batch.h"

#include "tests/support/joined.h"
#include "tests/support/recording_view.h"
#include "tests/support/reference_batch.h"
#include "tests/support/scripted_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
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
}

TEST(PurchaseBatchClockTest, ReadsTheClockBeforeTheFirstPurchaseAndThenEveryKth)
{
    constexpr std::int64_t k = PurchaseBatch::kPurchasesPerClockReading;
    for (const std::int32_t personTimes : {1, 63, 64, 65, 128, 129, 1000}) {
        SCOPED_TRACE(::testing::Message() << "M " << personTimes);
        std::vector<std::int64_t> readBefore; // the purchase each reading came before
        std::int64_t purchasesMade = 0;
        RandomSource random([&] {
            readBefore.push_back(purchasesMade);
            return 5000u;
        });
        RecordingView view;
        SimulatorTallies tallies;
        PurchaseBatch(random, view).run(7088, personTimes, tallies, [&](std::int32_t) { ++purchasesMade; });
        std::vector<std::int64_t> expected;
        for (std::int64_t purchase = 0; purchase < personTimes; purchase += k)
            expected.push_back(purchase);
        EXPECT_EQ(readBefore, expected);
    }
}

TEST_F(PurchaseBatchTest, NegativePersonTimesSpendNegativelyAndBuyNothing)
{
    tallies.wonFlag = 1;
    batch.run(7088, -5, tallies);
    EXPECT_EQ(view.callsOf("setSpentText").back().text, "共花-5元");
    EXPECT_EQ(tallies.batchCount, 1);
    EXPECT_EQ(tallies.wonFlag, 1);
    EXPECT_EQ(script.reads(), 0u); // nothing to buy, so the clock is not read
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

// Runs the fast batch on a clock script, then the reference on the values the fast batch read,
// each at the purchases it used them for, from the same generator state; and compares everything
// either of them lets anyone see.
struct Outcome {
    std::vector<std::int32_t> bought;
    std::vector<Call> calls;
    std::int32_t totalSpent;
    std::int32_t batchCount;
    std::int32_t wonFlag;
    GeneratorSnapshot generator;
    std::vector<std::uint32_t> readings;
};

struct BatchInputs {
    std::int32_t total;
    std::int32_t personTimes;
    GeneratorSnapshot start;
    std::int32_t wonFlagBefore;
};

Outcome runFast(const BatchInputs& in, ScriptedClock& script, bool observed, WordSelect select)
{
    script.restart();
    RandomSource random(script.clock());
    random.restore(in.start);
    RecordingView view;
    SimulatorTallies tallies{1000, 41, in.wonFlagBefore};
    std::vector<std::int32_t> bought;
    PurchaseBatch batch(random, view, select);
    if (observed)
        batch.run(in.total, in.personTimes, tallies, [&](std::int32_t n) { bought.push_back(n); });
    else
        batch.run(in.total, in.personTimes, tallies);
    return {bought, view.calls, tallies.totalSpent, tallies.batchCount, tallies.wonFlag, random.snapshot(),
            script.given()};
}

Outcome runReference(const BatchInputs& in, const std::vector<std::uint32_t>& readings, ReferencePool extent)
{
    RandomSource random(testing::replayPerPurchase(readings, PurchaseBatch::kPurchasesPerClockReading));
    random.restore(in.start);
    RecordingView view;
    SimulatorTallies tallies{1000, 41, in.wonFlagBefore};
    std::vector<std::int32_t> bought;
    testing::runReferenceBatch(in.total, in.personTimes, tallies, random, view, bought, extent);
    return {bought, view.calls, tallies.totalSpent, tallies.batchCount, tallies.wonFlag, random.snapshot(), {}};
}

void expectSameOutcome(std::int32_t total, std::int32_t personTimes, const GeneratorSnapshot& start,
                       ScriptedClock& script, std::int32_t wonFlagBefore)
{
    SCOPED_TRACE(::testing::Message() << "N " << total << " M " << personTimes << " state " << start.state
                                      << " offset " << start.offset);
    const BatchInputs in{total, personTimes, start, wonFlagBefore};
    const ReferencePool extent = total > 2'000'000 || personTimes > 20'000 ? ReferencePool::Reachable
                                                                            : ReferencePool::Whole;
    struct Run {
        bool observed;
        WordSelect select;
    };
    std::vector<Run> runs{{false, fastestWordSelect()}, {true, WordSelect::Portable}};
    if (canRunWordSelect(WordSelect::Bmi2))
        runs.push_back({true, WordSelect::Bmi2});
    for (const Run& run : runs) {
        SCOPED_TRACE(::testing::Message() << (run.observed ? "observed" : "unobserved") << " select "
                                          << static_cast<int>(run.select));
        const Outcome fast = runFast(in, script, run.observed, run.select);
        const Outcome expected = runReference(in, fast.readings, extent);
        if (run.observed) {
            EXPECT_EQ(fast.bought, expected.bought);
        }
        EXPECT_EQ(fast.calls, expected.calls);
        EXPECT_EQ(fast.generator, expected.generator);
        EXPECT_EQ(fast.wonFlag, expected.wonFlag);
        EXPECT_EQ(fast.totalSpent, expected.totalSpent);
        EXPECT_EQ(fast.batchCount, expected.batchCount);
    }
}

struct DifferentialCase {
    std::int32_t total;
    std::vector<std::int32_t> personTimes;
    std::size_t scripts = 4; // the long cases run on fewer clock scripts
};

void PrintTo(const DifferentialCase& c, std::ostream* out)
{
    *out << "N=" << c.total << " M=" << joined(c.personTimes);
}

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
                      DifferentialCase{100000, {100000}, 1},
                      DifferentialCase{1000000, {-5, 0, 1, 100}}, DifferentialCase{1000000, {70000}, 2},
                      DifferentialCase{2147483647, {-5, 0, 1, 100}}, DifferentialCase{2147483647, {70000}, 2}));

TEST(PurchaseBatchReuseTest, OneBatchObjectMatchesTheReferenceBatchAfterBatch)
{
    struct Step {
        std::int32_t total;
        std::int32_t personTimes;
    };
    // Each step follows one that left the pool in another state: compacted, long, short, empty.
    const Step steps[] = {{1000000, 70000}, {65539, 46629}, {7088, 100},   {2147483647, 40000},
                          {300, 290},       {32769, 32769}, {70000, 300}, {5, 3},
                          {100000, 257},    {100000, 100},  {0, 5}};
    ScriptedClock script(9000, 5);
    RecordingView fastView;
    RandomSource fastRandom(script.clock());
    PurchaseBatch reused(fastRandom, fastView);
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "N " << step.total << " M " << step.personTimes);
        const BatchInputs in{step.total, step.personTimes,
                             GeneratorSnapshot{0x1234567u ^ static_cast<std::uint32_t>(step.total), 4242}, 0};
        for (const bool observed : {true, false}) {
            SCOPED_TRACE(observed ? "observed" : "unobserved");
            script.restart();
            fastRandom.restore(in.start);
            fastView.calls.clear();
            SimulatorTallies tallies{1000, 41, in.wonFlagBefore};
            std::vector<std::int32_t> bought;
            if (observed)
                reused.run(step.total, step.personTimes, tallies, [&](std::int32_t n) { bought.push_back(n); });
            else
                reused.run(step.total, step.personTimes, tallies);
            const Outcome expected = runReference(in, script.given(), ReferencePool::Reachable);
            if (observed) {
                EXPECT_EQ(bought, expected.bought);
            }
            EXPECT_EQ(fastView.calls, expected.calls);
            EXPECT_EQ(fastRandom.snapshot(), expected.generator);
            EXPECT_EQ(tallies.wonFlag, expected.wonFlag);
        }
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

// Every number is bought, so the batch wins whatever it drew; the generator and the winning
// number come from 2^31 - 1 reseeds, each followed by its draw, with no jump.
TEST(PurchaseBatchWorstPairTest, MatchesALiteralLoopOverEveryPurchase)
{
    constexpr std::int32_t kAll = 2147483647;
    ScriptedClock script(4294967200u, 1);
    RandomSource fastRandom(script.clock());
    fastRandom.restore({777, 0xABCDEF});
    RecordingView fastView;
    SimulatorTallies fastTallies;
    PurchaseBatch(fastRandom, fastView).run(kAll, kAll, fastTallies);

    RandomSource literal(testing::replayPerPurchase(script.given(), PurchaseBatch::kPurchasesPerClockReading));
    literal.restore({777, 0xABCDEF});
    for (std::int32_t purchase = 0; purchase < kAll; ++purchase) {
        literal.reseedFromClock();
        literal.drawInRange(1, kAll - purchase);
    }
    const std::int32_t winningNumber = literal.drawInRange(1, kAll);

    EXPECT_EQ(fastRandom.snapshot(), literal.snapshot());
    const std::vector<Call> expected{{"setTitle", winningNumberCaption(winningNumber)},
                                     {"setSpentText", spentText(kAll)},
                                     {"appendLog", batchLogLine(1)},
                                     {"showInfo", kWinText}};
    EXPECT_EQ(fastView.calls, expected);
    EXPECT_EQ(fastTallies.wonFlag, 1);
}

} // namespace
} // namespace zorvane
