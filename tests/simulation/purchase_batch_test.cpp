/*
 * Tests PurchaseBatch with fixed expectations on single batches and by comparison with slower,
 * literal versions of the same purchases. In a comparison the fast batch runs first on a scripted
 * clock that records the values it gave; the slow version then replays those values, spread over
 * the purchases, from the same generator state. That order is needed because the readings exist
 * only after the fast run. The view calls, the tallies and the generator's final snapshot are then
 * compared, over tables, a reused batch object, random inputs and the largest pool.
 */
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
    // Declaration order matters: the generator takes its clock from the script, and the batch is
    // built on the generator and the view, so each must be constructed before its user.
    ScriptedClock script{5000, 7};
    RandomSource random{script.clock()};
    RecordingView view;
    PurchaseBatch batch{random, view};
    SimulatorTallies tallies;
};

TEST_F(PurchaseBatchTest, ShowsCaptionSpentTextAndLogLineInThatOrder)
{
    // With no purchases nothing reseeds the generator, so the winning number is the first draw
    // from its initial state: 42 does not depend on the clock script. Nothing was bought, so no
    // win box follows the three calls.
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

// A literal loop reseeds before each purchase, so the generator differs before every purchase: a
// reading taken with the generator as the loop has it before purchase p was taken before purchase p.
TEST(PurchaseBatchClockTest, ReadsTheClockBeforeTheFirstPurchaseAndThenEveryKth)
{
    constexpr auto k = static_cast<std::int32_t>(PurchaseBatch::kPurchasesPerClockReading);
    // Every number of the pool can win, so none of these batches runs out of unsold ones.
    constexpr std::int32_t kTotal = 7088;
    const GeneratorSnapshot start{12345, 678};
    // The counts surround the multiples of k, where one more purchase costs one more reading: k
    // purchases take (k + k - 1) / k = 1 reading, k + 1 take 2, and 2k + 1 take 3.
    for (const std::int32_t personTimes : {1, k - 1, k, k + 1, 2 * k, 2 * k + 1, 1000}) {
        SCOPED_TRACE(::testing::Message() << "M " << personTimes);
        ScriptedClock script(5000, 3);
        const MillisecondClock scripted = script.clock();
        std::vector<GeneratorSnapshot> generatorAtReading;
        // The clock has to look at the generator that owns it, which does not exist yet when the
        // lambda is written. The pointer is therefore filled in afterwards and must be set before
        // anything reads the clock.
        const RandomSource* reader = nullptr;
        RandomSource random([&] {
            generatorAtReading.push_back(reader->snapshot());
            return scripted();
        });
        reader = &random;
        random.restore(start);
        RecordingView view;
        SimulatorTallies tallies;
        PurchaseBatch(random, view).run(kTotal, personTimes, tallies);

        EXPECT_EQ(generatorAtReading.size(), static_cast<std::size_t>((personTimes + k - 1) / k));
        RandomSource literal(testing::replayPerPurchase(script.given(), k));
        literal.restore(start);
        std::vector<GeneratorSnapshot> beforeEveryKth;
        for (std::int32_t purchase = 0; purchase < personTimes; ++purchase) {
            // Taken ahead of the reseed, since that is the state in which the batch's own reading
            // should have found the generator.
            if (purchase % k == 0)
                beforeEveryKth.push_back(literal.snapshot());
            literal.reseedFromClock();
            literal.drawInRange(1, kTotal - purchase);
        }
        EXPECT_EQ(generatorAtReading, beforeEveryKth);
    }
}

TEST_F(PurchaseBatchTest, NegativePersonTimesSpendNegativelyAndBuyNothing)
{
    // The flag is set beforehand to show that a batch without purchases leaves it alone; a losing
    // purchase would have cleared it. The batch still counts, and its negative amount still goes
    // into the total.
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
    // Both draws come from the range 1..1, which has one possible result. The seed is the first
    // clock value, 5000, plus an offset that is still 0.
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
    // An empty pool stops the buying but not the bookkeeping: one person-time is still added to
    // each full tally's batch, so INT_MAX + 1 becomes INT_MIN in both.
    batch.run(0, 1, tallies);
    EXPECT_EQ(tallies.totalSpent, INT_MIN);
    EXPECT_EQ(tallies.batchCount, INT_MIN);
    EXPECT_EQ(view.callsOf("appendLog").back().text, "正在第-2147483648购买……\r\n");
}

TEST_F(PurchaseBatchTest, EveryNumberBoughtAlwaysWins)
{
    // 32768 and 32769 lie on either side of the limit above which not every number can win. The
    // tallies are reset in each round so that an earlier win cannot stand in for this one.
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
    std::vector<Call> calls;
    SimulatorTallies tallies;
    GeneratorSnapshot generator;
};

// The flag's earlier value is an input because a batch that buys nothing passes it through to the
// outcome.
struct BatchInputs {
    std::int32_t total;
    std::int32_t personTimes;
    GeneratorSnapshot start;
    std::int32_t wonFlagBefore;
};

Outcome runFast(const BatchInputs& in, ScriptedClock& script)
{
    // Clearing the record also rewinds the clock, whose value depends on how many readings it
    // holds. Afterwards script.given() holds this run's readings alone, as the replay requires.
    script.restart();
    RandomSource random(script.clock());
    random.restore(in.start);
    RecordingView view;
    // Starting from 1000 and 41 shows that the batch adds to the tallies and does not overwrite
    // them: 100 person-times must give 1100 and 42. The reference has to start from the same
    // values.
    SimulatorTallies tallies{1000, 41, in.wonFlagBefore};
    PurchaseBatch(random, view).run(in.total, in.personTimes, tallies);
    return {view.calls, tallies, random.snapshot()};
}

Outcome runReference(const BatchInputs& in, const std::vector<std::uint32_t>& readings, ReferencePool extent,
                     std::vector<std::int32_t>& bought)
{
    RandomSource random(testing::replayPerPurchase(readings, PurchaseBatch::kPurchasesPerClockReading));
    random.restore(in.start);
    RecordingView view;
    SimulatorTallies tallies{1000, 41, in.wonFlagBefore};
    testing::runReferenceBatch(in.total, in.personTimes, tallies, random, view, bought, extent);
    return {view.calls, tallies, random.snapshot()};
}

Outcome runReference(const BatchInputs& in, const std::vector<std::uint32_t>& readings, ReferencePool extent)
{
    std::vector<std::int32_t> bought;
    return runReference(in, readings, extent, bought);
}

ReferencePool referenceExtent(const BatchInputs& in)
{
    // Either bound is enough to leave the whole pool: 7088 with 100 purchases is held whole, while
    // 70000 with 40000 is not, because each purchase erases from the vector and moves what lies
    // behind.
    return in.total > 2'000'000 || in.personTimes > 20'000 ? ReferencePool::Reachable : ReferencePool::Whole;
}

void expectSame(const Outcome& fast, const Outcome& expected)
{
    EXPECT_EQ(fast.calls, expected.calls);
    EXPECT_EQ(fast.generator, expected.generator);
    EXPECT_EQ(fast.tallies.wonFlag, expected.tallies.wonFlag);
    EXPECT_EQ(fast.tallies.totalSpent, expected.tallies.totalSpent);
    EXPECT_EQ(fast.tallies.batchCount, expected.tallies.batchCount);
}

void expectSameOutcome(std::int32_t total, std::int32_t personTimes, const GeneratorSnapshot& start,
                       ScriptedClock& script, std::int32_t wonFlagBefore)
{
    SCOPED_TRACE(::testing::Message() << "N " << total << " M " << personTimes << " state " << start.state
                                      << " offset " << start.offset);
    const BatchInputs in{total, personTimes, start, wonFlagBefore};
    const Outcome fast = runFast(in, script);
    expectSame(fast, runReference(in, script.given(), referenceExtent(in)));
}

struct PoolCase {
    std::int32_t total;
    std::int32_t personTimes;
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it; without it
// the case would show up as raw bytes.
void PrintTo(const PoolCase& c, std::ostream* out)
{
    *out << "N=" << c.total << " M=" << c.personTimes;
}

class PurchaseBatchBoughtNumbersTest : public ::testing::TestWithParam<PoolCase> {};

// The fast batch keeps only what decides the win, not the numbers; the reference does, and
// replayed on the readings the fast batch took it agrees with the fast batch in all they show.
TEST_P(PurchaseBatchBoughtNumbersTest, BuysDistinctNumbersOfThePool)
{
    const PoolCase& c = GetParam();
    ScriptedClock script(5000, 7);
    const BatchInputs in{c.total, c.personTimes, GeneratorSnapshot{}, 0};
    const Outcome fast = runFast(in, script);
    std::vector<std::int32_t> bought;
    expectSame(fast, runReference(in, script.given(), referenceExtent(in), bought));

    // Buying stops when the pool is empty, so 9 person-times on a pool of 5 buy 5 numbers. The
    // check is an ASSERT because the minimum and maximum below are dereferenced, which an empty
    // vector does not allow.
    ASSERT_EQ(bought.size(), static_cast<std::size_t>(std::min(c.total, c.personTimes)));
    EXPECT_EQ(std::set<std::int32_t>(bought.begin(), bought.end()).size(), bought.size());
    EXPECT_GE(*std::min_element(bought.begin(), bought.end()), 1);
    EXPECT_LE(*std::max_element(bought.begin(), bought.end()), c.total);
}

INSTANTIATE_TEST_SUITE_P(Table, PurchaseBatchBoughtNumbersTest,
                         ::testing::Values(PoolCase{7088, 100}, PoolCase{300, 290}, PoolCase{5, 5},
                                           PoolCase{5, 9}, PoolCase{32769, 32769}, PoolCase{70000, 40000},
                                           PoolCase{2147483647, 1000}));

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
    // In turn: a clock that moves at every reading; one that starts 6 below 2^32 and wraps to 0 at
    // its 19th reading, if the batch is long enough; one that stands still for a million readings;
    // and a generator whose offset is 256 short of wrapping. A case with fewer scripts uses the
    // first ones.
    const Script scripts[] = {{1000, 1, {1, 0}},
                              {4294967290u, 3, {1, 0}},
                              {77777, 1000000, {12345, 678}},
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

// Person-times sit around the pool size where that is affordable: for 7088, the counts 7087, 7088
// and 7089 leave one number unsold, sell out, and ask for one too many. Totals of 0 and below give
// an empty pool, and 32767 to 32769 surround the limit on which numbers can win.
INSTANTIATE_TEST_SUITE_P(
    Table, PurchaseBatchDifferentialTest,
    ::testing::Values(DifferentialCase{-5, {-5, 0, 1, 3}}, DifferentialCase{0, {-1, 0, 1, 2}},
                      DifferentialCase{1, {-5, 0, 1, 2, 9}}, DifferentialCase{2, {-1, 0, 1, 2, 3, 50}},
                      DifferentialCase{7088, {-5, 0, 1, 100, 7087, 7088, 7089, 20000}},
                      DifferentialCase{32767, {0, 1, 100, 32766, 32767, 32768}},
                      DifferentialCase{32768, {0, 1, 100, 32768, 40000}},
                      DifferentialCase{32769, {0, 1, 100, 32768, 32769, 32770}},
                      DifferentialCase{100000, {100000}, 1}, DifferentialCase{1000000, {-5, 0, 1, 100}},
                      DifferentialCase{1000000, {70000}, 2}, DifferentialCase{2147483647, {-5, 0, 1, 100}},
                      DifferentialCase{2147483647, {70000}, 2}));

TEST(PurchaseBatchReuseTest, OneBatchObjectMatchesTheReferenceBatchAfterBatch)
{
    struct Step {
        std::int32_t total;
        std::int32_t personTimes;
    };
    // Each step follows one of another kind (long or short, every number able to win or only the
    // lowest 32768, nothing to buy), so that whatever a batch leaves behind meets a different next batch.
    const Step steps[] = {{1000000, 70000}, {65539, 46629}, {7088, 100},  {2147483647, 40000},
                          {300, 290},       {32769, 32769}, {70000, 300}, {5, 3},
                          {100000, 257},    {100000, 100},  {0, 5}};
    ScriptedClock script(9000, 5);
    RecordingView fastView;
    RandomSource fastRandom(script.clock());
    PurchaseBatch reused(fastRandom, fastView);
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "N " << step.total << " M " << step.personTimes);
        // The generator state varies with the total, so the two steps on 100000 start alike and
        // differ only in their person-times, 257 and then 100.
        const BatchInputs in{step.total, step.personTimes,
                             GeneratorSnapshot{0x1234567u ^ static_cast<std::uint32_t>(step.total), 4242}, 0};
        script.restart();
        fastRandom.restore(in.start);
        fastView.calls.clear();
        SimulatorTallies tallies{1000, 41, in.wonFlagBefore};
        reused.run(step.total, step.personTimes, tallies);
        expectSame({fastView.calls, tallies, fastRandom.snapshot()},
                   runReference(in, script.given(), ReferencePool::Reachable));
    }
}

TEST(PurchaseBatchRandomDifferentialTest, MatchesTheReferenceBatchOnRandomInputs)
{
    // The fixed seed makes the rounds repeat from run to run with the same standard library.
    // Totals reach down to -3 so that empty pools occur as well.
    std::mt19937 random(20261216);
    for (int round = 0; round < 300; ++round) {
        const std::int32_t total = std::uniform_int_distribution<std::int32_t>(-3, 70000)(random);
        const std::int32_t personTimes = std::uniform_int_distribution<std::int32_t>(-3, 3000)(random);
        ScriptedClock script(static_cast<std::uint32_t>(random()),
                             std::uniform_int_distribution<std::uint32_t>(1, 200)(random));
        const GeneratorSnapshot start{static_cast<std::uint32_t>(random()),
                                      static_cast<std::uint32_t>(random())};
        expectSameOutcome(total, personTimes, start, script, round % 2);
    }
}

// Every number is bought, so the batch wins whatever it drew; the generator and the winning
// number come from 2^31 - 1 reseeds, each followed by its draw, with no jump.
TEST(PurchaseBatchWorstPairTest, MatchesALiteralLoopOverEveryPurchase)
{
    constexpr std::int32_t kAll = 2147483647;
    // The clock starts 96 below 2^32 and moves at every reading, so it wraps to 0 at the 97th.
    ScriptedClock script(4294967200u, 1);
    RandomSource fastRandom(script.clock());
    fastRandom.restore({777, 0xABCDEF});
    RecordingView fastView;
    SimulatorTallies fastTallies;
    PurchaseBatch(fastRandom, fastView).run(kAll, kAll, fastTallies);

    RandomSource literal(
        testing::replayPerPurchase(script.given(), PurchaseBatch::kPurchasesPerClockReading));
    literal.restore({777, 0xABCDEF});
    // No pool is kept here, as the numbers bought do not matter when all of them are. The range
    // shrinks from 1..kAll to 1..1 at the last purchase, so it is never empty.
    for (std::int32_t purchase = 0; purchase < kAll; ++purchase) {
        literal.reseedFromClock();
        literal.drawInRange(1, kAll - purchase);
    }
    // The winning number is drawn straight after the last purchase, with no reseed between, and
    // from the full range again.
    const std::int32_t winningNumber = literal.drawInRange(1, kAll);

    EXPECT_EQ(fastRandom.snapshot(), literal.snapshot());
    const std::vector<Call> expected{{"setTitle", winningNumberTitle(winningNumber)},
                                     {"setSpentText", spentText(kAll)},
                                     {"appendLog", batchLogLine(1)},
                                     {"showInfo", kWinText}};
    EXPECT_EQ(fastView.calls, expected);
    EXPECT_EQ(fastTallies.wonFlag, 1);
}

} // namespace
} // namespace zorvane
