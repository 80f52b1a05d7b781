/*
 * Pins down the exact arithmetic of the generator: its output sequence, how a clock reading
 * becomes a seed, and how an output becomes a number in a range. Each RandomSource gets a constant
 * reading as its clock, so every expected value can be worked out by hand. Tests set state and
 * offset with restore and compare snapshots, which shows how far the generator moved as well as
 * what it returned. The shortcuts are checked against the plain calls they stand for. The last
 * test leaves the generator and checks the real clock.
 */
#include "simulation/random_source.h"

#include "platform_clock/monotonic_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <vector>

namespace zorvane {
namespace {

TEST(RandomSourceTest, GeneratorFromInitialStateYieldsKnownSequence)
{
    RandomSource random([] { return 0u; });
    const std::vector<std::int32_t> expected{41, 18467, 6334, 26500, 19169};
    for (const std::int32_t value : expected)
        EXPECT_EQ(random.next(), value);
}

// The first output is 41, so the draw is 1 + 41 % 7088 = 42.
TEST(RandomSourceTest, FirstDrawBeforeAnyReseedIsPredictable)
{
    RandomSource random([] { return 0u; });
    EXPECT_EQ(random.drawInRange(1, 7088), 42);
}

// The seed is the reading plus the offset, and the offset then grows by the seed's low byte plus
// 100. First 1000 + 0 = 1000, whose low byte is 232, so the offset becomes 332. Then 1000 + 332 =
// 1332, low byte 52, and the offset becomes 332 + 52 + 100 = 484.
TEST(RandomSourceTest, ReseedsWithinOneMillisecondGiveDifferentSeeds)
{
    RandomSource random([] { return 1000u; });
    random.reseedFromClock();
    EXPECT_EQ(random.snapshot(), (GeneratorSnapshot{1000, 332}));
    random.reseedFromClock();
    EXPECT_EQ(random.snapshot(), (GeneratorSnapshot{1332, 484}));
}

TEST(RandomSourceTest, SeedAndOffsetWrapAt32Bits)
{
    RandomSource random([] { return 0xFFFFFFF0u; });
    random.restore({1, 0x20});
    random.reseedFromClock();
    // seed = 0x10 after the wrap; the offset grows by 0x10 + 100.
    EXPECT_EQ(random.snapshot(), (GeneratorSnapshot{0x10, 0x20 + 0x10 + 100}));
}

// Bounds as a caller passes them, and the bounds that hold after reversed ends are swapped,
// negative ends raised to 0 and the width limited by the largest output.
struct RangeCase {
    std::int32_t lo;
    std::int32_t hi;
    std::int32_t low; // the adjusted bounds the result must lie in
    std::int32_t high;
};

void PrintTo(const RangeCase& c, std::ostream* out)
{
    *out << "[" << c.lo << "," << c.hi << "] in [" << c.low << "," << c.high << "]";
}

class DrawInRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(DrawInRangeTest, StaysWithinAdjustedBoundsAndStepsOnlyForWiderRanges)
{
    const RangeCase range = GetParam();
    RandomSource random([] { return 0u; });
    for (std::uint32_t state = 0; state < 2000; ++state) {
        // The multiplier is odd, so the wrapped products are all different and spread over the
        // whole 32-bit range instead of staying near zero.
        random.restore({state * 2654435761u, 0});
        const std::int32_t result = random.drawInRange(range.lo, range.hi);
        EXPECT_GE(result, range.low);
        EXPECT_LE(result, range.high);
        // A range with one possible value must not consume an output, or every later draw would
        // shift.
        const bool stepped = random.snapshot().state != state * 2654435761u;
        EXPECT_EQ(stepped, range.low != range.high);
    }
}

// {10, -3} is swapped and then raised to 0..10, while {-7, -2} collapses to 0. {1, 100000} ends at
// 32768 because the largest output is 32767. The last case has its ends reversed at the top of the
// 32-bit range, where computing the width must not overflow.
INSTANTIATE_TEST_SUITE_P(Ranges, DrawInRangeTest,
                         ::testing::Values(RangeCase{5, 5, 5, 5}, RangeCase{1, 0, 0, 1},
                                           RangeCase{-3, 10, 0, 10}, RangeCase{-7, -2, 0, 0},
                                           RangeCase{10, -3, 0, 10}, RangeCase{1, 100000, 1, 32768},
                                           RangeCase{0, 2147483647, 0, 32767},
                                           RangeCase{2147483647, 2147483646, 2147483646, 2147483647}));

TEST(RandomSourceTest, DrawIsLowBoundPlusOutputModuloWidth)
{
    RandomSource random([] { return 0u; });
    for (std::uint32_t state : {1u, 77u, 123456789u, 0xFFFFFFFFu}) {
        random.restore({state, 0});
        const std::int32_t output = random.next();
        // Going back to the same state makes drawInRange consume the output just read. The width
        // is 9 - 3 + 1 = 7, so an output of 41 would give 3 + 41 % 7 = 9.
        random.restore({state, 0});
        EXPECT_EQ(random.drawInRange(3, 9), 3 + output % 7);
    }
}

// A pool's position is a draw from 1 to its size: the same output consumed, the same result.
TEST(RandomSourceTest, DrawPositionIsTheDrawFromOneToThePoolSize)
{
    for (const std::int32_t poolSize : {1, 2, 3, 7088, 32767, 32768, 32769, 1000000, 2147483647}) {
        for (const std::uint32_t state : {1u, 0x7FFF0000u, 0xDEADBEEFu, 0xFFFFFFFFu}) {
            SCOPED_TRACE(::testing::Message() << "pool " << poolSize << " state " << state);
            RandomSource position([] { return 0u; });
            RandomSource range([] { return 0u; });
            position.restore({state, 5});
            range.restore({state, 5});
            for (int draw = 0; draw < 50; ++draw)
                ASSERT_EQ(position.drawPosition(poolSize), range.drawInRange(1, poolSize)) << draw;
            EXPECT_EQ(position.snapshot(), range.snapshot());
            // Above the output mask the modulo changes nothing, so the position is the output plus
            // 1 and the pool's size is not needed.
            if (poolSize > RandomSource::kOutputMask) {
                RandomSource wide([] { return 0u; });
                wide.restore({state, 5});
                // Catches up with the 50 draws the other two sources have already made, so the
                // last comparison starts from equal states.
                for (int draw = 0; draw < 50; ++draw)
                    wide.drawPositionInWidePool();
                EXPECT_EQ(wide.snapshot(), range.snapshot());
                EXPECT_EQ(wide.drawPositionInWidePool(), range.drawInRange(1, poolSize));
            }
        }
    }
}

// Each reseed overwrites the state, so of all the draws only the last can leave a trace in it,
// while the offset collects a step from every reseed. {5, 5} ends with a pool of one and no step;
// {5, 6} ends with a pool of two and steps.
TEST(RandomSourceTest, AdvanceThroughPurchasesMatchesReseedingAndDrawing)
{
    struct Case {
        std::int64_t count;
        std::int64_t poolSize;
    };
    // The last draw steps the generator only when it had two numbers or more to choose from.
    const Case cases[] = {{0, 10},    {1, 1},    {1, 2}, {3, 3}, {5, 5}, {5, 6}, {1000, 2147483647},
                          {700, 700}, {700, 701}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "count " << c.count << " pool " << c.poolSize);
        // This reading is 296 below 2^32, so the first seed already wraps: 4294967000 + 12345
        // gives 12049.
        RandomSource literal([] { return 4294967000u; });
        literal.restore({99, 12345});
        for (std::int64_t i = 0; i < c.count; ++i) {
            literal.reseedFromClock();
            literal.drawInRange(1, static_cast<std::int32_t>(c.poolSize - i));
        }
        RandomSource jumping([] { return 0u; }); // the jump reads no clock
        jumping.restore({99, 12345});
        jumping.advanceThroughPurchases(c.count, c.poolSize, 4294967000u);
        EXPECT_EQ(jumping.snapshot(), literal.snapshot());
    }
}

TEST(RandomSourceTest, ReseedFromClockIsReseedFromTheValueRead)
{
    RandomSource fromClock([] { return 1000u; });
    // This source's clock reads 0, so the snapshots would part if reseed looked at the clock
    // instead of its argument.
    RandomSource fromValue([] { return 0u; });
    for (int i = 0; i < 5; ++i) {
        fromClock.reseedFromClock();
        fromValue.reseed(1000u);
        EXPECT_EQ(fromClock.snapshot(), fromValue.snapshot());
    }
    EXPECT_EQ(fromClock.readClock(), 1000u);
}

TEST(RandomSourceTest, InstancesKeepTheirOwnStateAndOffset)
{
    RandomSource first([] { return 1000u; });
    RandomSource second([] { return 1000u; });
    first.reseedFromClock();
    EXPECT_EQ(first.snapshot(), (GeneratorSnapshot{1000, 332}));
    EXPECT_EQ(second.snapshot(), GeneratorSnapshot{});
    EXPECT_EQ(second.next(), 41);
    // The draw before this changed only the state, which the reseed replaces. The offset was still
    // 0, so the result equals the first source's.
    second.reseedFromClock();
    EXPECT_EQ(second.snapshot(), (GeneratorSnapshot{1000, 332}));
    EXPECT_EQ(first.snapshot(), (GeneratorSnapshot{1000, 332}));
}

// A stalled process may see the clock jump ahead, but never back, and never further than the
// time that really passed (a reading has a tick's granularity, 16 ms on Windows).
TEST(MonotonicMillisecondsTest, NeverGoesBackwardsNorAheadOfRealTime)
{
    const auto started = std::chrono::steady_clock::now();
    const std::uint32_t first = monotonicMilliseconds();
    std::uint32_t previous = first;
    for (int i = 0; i < 100000; ++i) {
        const std::uint32_t now = monotonicMilliseconds();
        // Subtracting unsigned values and then reading the difference as signed accepts a counter
        // that wraps: from 0xFFFFFFFF to 1 is a step of 2.
        EXPECT_GE(static_cast<std::int32_t>(now - previous), 0);
        previous = now;
    }
    const auto passed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    // The steady clock is read before the first reading and after the last, so it spans them both;
    // 32 allows for two ticks of 16 ms.
    EXPECT_LE(static_cast<std::int64_t>(previous - first), passed.count() + 32);
}

} // namespace
} // namespace zorvane
