/*
 * Checks isTaken and isTakenStepByStep, which tell from the purchase positions alone whether a
 * given entry was bought. The table test buys from a real list, records each position and which
 * entry went, then asks both functions about every entry of the pool. Positions are 1-based and
 * refer to the pool as it stands at that purchase, so their order matters. A second test covers
 * the largest positions with cases worked out by hand.
 */
#include "simulation/position_replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <random>
#include <vector>

namespace zorvane {
namespace {

// Where the purchases fall: anywhere in the pool, or close to the place of one entry, so that
// many of them may or may not be in front of it depending on those before.
enum class Spread { Anywhere, NearTheEntry, AlwaysTheFront, AlwaysTheBack };

// There must be no more purchases than entries, because the test removes one entry from its list
// for each.
struct ReplayCase {
    std::int32_t poolSize;
    std::int32_t purchases;
    Spread spread;
};

void PrintTo(const ReplayCase& c, std::ostream* out)
{
    // Indexed by the value of Spread, so the texts have to stay in the order of the enumerators.
    const char* const spreads[] = {"anywhere", "near the entry", "always the front", "always the back"};
    *out << "pool=" << c.poolSize << " purchases=" << c.purchases << " "
         << spreads[static_cast<int>(c.spread)];
}

class PositionReplayTest : public ::testing::TestWithParam<ReplayCase> {};

// Buys from a pool kept as a list, then asks both forms about every entry.
TEST_P(PositionReplayTest, BothFormsKnowWhichEntriesWereTaken)
{
    const ReplayCase c = GetParam();
    std::mt19937 random(static_cast<std::uint32_t>(c.poolSize * 31 + c.purchases));
    std::vector<std::int32_t> pool(static_cast<std::size_t>(c.poolSize));
    std::iota(pool.begin(), pool.end(), 1);
    // One slot more than the pool has entries, so an entry's number is its index; slot 0 stays
    // unused.
    std::vector<bool> taken(static_cast<std::size_t>(c.poolSize) + 1, false);
    std::vector<std::uint16_t> positions;
    // The entry that the NearTheEntry purchases gather round. It stays the same for the whole
    // case, while its place moves forward as entries in front of it go.
    const std::int32_t watched = std::uniform_int_distribution<std::int32_t>(1, c.poolSize)(random);
    for (std::int32_t i = 0; i < c.purchases; ++i) {
        const auto size = static_cast<std::int32_t>(pool.size());
        std::int32_t position = 1;
        switch (c.spread) {
        case Spread::Anywhere: position = std::uniform_int_distribution<std::int32_t>(1, size)(random); break;
        case Spread::NearTheEntry: {
            // The list stays sorted, so a binary search finds the entry's current place. Once the
            // entry itself is gone, this is the place of the next larger one: in 1, 2, 4, 5 the
            // entry 3 gives index 2, place 3.
            const auto place = std::lower_bound(pool.begin(), pool.end(), watched) - pool.begin() + 1;
            const auto near = static_cast<std::int32_t>(place)
                              + std::uniform_int_distribution<std::int32_t>(-20, 20)(random);
            // The offset of up to 20 either way can fall outside the pool near its ends.
            position = std::clamp(near, 1, size);
            break;
        }
        case Spread::AlwaysTheFront: position = 1; break;
        case Spread::AlwaysTheBack: position = size; break;
        }
        const auto at = pool.begin() + (position - 1);
        // Must come before the erase, which invalidates the iterator.
        taken[static_cast<std::size_t>(*at)] = true;
        pool.erase(at);
        // Fits in 16 bits because the largest pool in the table has 32768 entries.
        positions.push_back(static_cast<std::uint16_t>(position));
    }
    for (std::int32_t entry = 1; entry <= c.poolSize; ++entry) {
        const bool expected = taken[static_cast<std::size_t>(entry)];
        // Both forms are held against the list and not just against each other, so an error they
        // share is still found.
        ASSERT_EQ(isTakenStepByStep(positions, entry), expected) << "entry " << entry;
        ASSERT_EQ(isTaken(positions, entry), expected) << "entry " << entry;
    }
}

// Purchase counts around the eight that are looked at side by side, and pools from one entry to
// the most positions can reach.
INSTANTIATE_TEST_SUITE_P(
    Table, PositionReplayTest,
    ::testing::Values(ReplayCase{1, 0, Spread::Anywhere}, ReplayCase{1, 1, Spread::Anywhere},
                      ReplayCase{20, 7, Spread::Anywhere}, ReplayCase{20, 8, Spread::Anywhere},
                      ReplayCase{20, 9, Spread::NearTheEntry}, ReplayCase{40, 17, Spread::NearTheEntry},
                      ReplayCase{7088, 100, Spread::Anywhere}, ReplayCase{7088, 100, Spread::NearTheEntry},
                      ReplayCase{7088, 7088, Spread::Anywhere}, ReplayCase{7088, 3000, Spread::NearTheEntry},
                      ReplayCase{5000, 2000, Spread::AlwaysTheFront},
                      ReplayCase{5000, 2000, Spread::AlwaysTheBack},
                      ReplayCase{32768, 1000, Spread::Anywhere},
                      ReplayCase{32768, 1000, Spread::NearTheEntry},
                      ReplayCase{32768, 300, Spread::AlwaysTheBack}));

// The ends of the positions' range: 32768 is where a 16-bit signed difference would overflow.
TEST(PositionReplayEdgeTest, TheEndsOfTheMostPositions)
{
    // Forty purchases at the front take entries 1 to 40 and leave 32728. Position 32728 is then
    // the last place, so entry 32768 goes and 32767 stays.
    std::vector<std::uint16_t> frontThenLast(40, 1);
    frontThenLast.push_back(32768 - 40);
    std::vector<std::uint16_t> back(20);
    // Filled from the back, so the positions fall from 32768 to 32749. Each is the last place left
    // at its turn, and the purchases take exactly the entries 32768 down to 32749.
    std::iota(back.rbegin(), back.rend(), std::uint16_t{32768 - 19});
    struct Case {
        std::vector<std::uint16_t> positions;
        std::int32_t entry;
        bool expected;
    };
    // Seventeen purchases at position 1 take entries 1 to 17, so 17 is the last one taken and
    // 32768 only moves forward.
    const Case cases[] = {{{32768}, 32768, true},
                          {{32768}, 1, false},
                          {std::vector<std::uint16_t>(17, 1), 32768, false},
                          {std::vector<std::uint16_t>(17, 1), 17, true},
                          {frontThenLast, 32768, true},
                          {frontThenLast, 32767, false},
                          {back, 32768, true},
                          {back, 32768 - 19, true},
                          {back, 32768 - 20, false},
                          {back, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "entry " << c.entry << " purchases " << c.positions.size());
        EXPECT_EQ(isTakenStepByStep(c.positions, c.entry), c.expected);
        EXPECT_EQ(isTaken(c.positions, c.entry), c.expected);
    }
}

} // namespace
} // namespace zorvane
