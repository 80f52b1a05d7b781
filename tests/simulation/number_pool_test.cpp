/*
 * Compares NumberPool with a plain vector model of the same pool, take by take. Both start with
 * the numbers 1 to N in order, and a take removes the number at a 1-based position, so later
 * numbers move up one place. The main test runs each pool case with both word-select variants on a
 * pool that has already served other batches; the edge tests cover empty pools and a pool taken to
 * the end.
 */
#include "simulation/number_pool.h"
#include "tests/support/word_select_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>
#include <tuple>
#include <vector>

namespace zorvane {
namespace {

// The pool as a plain vector of its front, grown on demand; every number behind the front is
// unsold, so the rest of 1..N is counted, not stored.
class VectorPool {
public:
    // A negative total counts as an empty pool.
    explicit VectorPool(std::int32_t totalPersonTimes)
        : size_(std::max(totalPersonTimes, 0))
    {
    }
    std::int32_t size() const { return size_; }
    // Expects a position from 1 to size(); a larger one would hand out numbers above N. With N =
    // 5, taking position 3 grows the front to 1, 2, 3 and gives 3; taking position 3 again appends
    // 4 to 1, 2 and gives 4.
    std::int32_t takeAt(std::int32_t position)
    {
        while (static_cast<std::int32_t>(front_.size()) < position)
            front_.push_back(nextUnseen_++);
        const std::int32_t value = front_[static_cast<std::size_t>(position - 1)];
        front_.erase(front_.begin() + (position - 1));
        --size_;
        return value;
    }

private:
    std::int32_t size_;
    // The lowest number not yet in the front. Since numbers enter in rising order and erasing
    // keeps the order, the front stays sorted.
    std::int32_t nextUnseen_ = 1;
    std::vector<std::int32_t> front_;
};

struct PoolCase {
    std::int32_t totalPersonTimes;
    std::int64_t takes;
    // One of "first", "last", "uniform" and "skewed"; any other text is treated as "skewed".
    const char* positions; // how positions are chosen
};

void PrintTo(const PoolCase& c, std::ostream* out)
{
    *out << "N=" << c.totalPersonTimes << " takes=" << c.takes << " " << c.positions;
}

class NumberPoolTest : public ::testing::TestWithParam<std::tuple<PoolCase, WordSelect>> {};

TEST_P(NumberPoolTest, TakesTheSameNumbersAsAVectorPool)
{
    const auto [c, select] = GetParam();
    // Comes before the pool is built, so the BMI2 variant is not used where it cannot run.
    if (!canRunWordSelect(select))
        GTEST_SKIP() << "this processor or build has no BMI2 search";
    // The seed comes from the case itself, so a failing case draws the same positions when run
    // again.
    std::mt19937 random(static_cast<unsigned>(c.totalPersonTimes) ^ static_cast<unsigned>(c.takes));
    NumberPool pool(select);
    // A pool must not remember earlier batches: one long enough to compact its window several
    // times, and a short one.
    for (const std::int32_t earlierTakes : {60000, 300}) {
        pool.reset(100000);
        for (std::int32_t i = 0; i < earlierTakes; ++i)
            pool.takeAt(std::min(pool.size(), NumberPool::kMaxPosition - i % 7));
    }
    pool.reset(c.totalPersonTimes);
    VectorPool expected(c.totalPersonTimes);
    ASSERT_EQ(pool.size(), expected.size());

    const std::string mode = c.positions;
    for (std::int64_t i = 0; i < c.takes && expected.size() > 0; ++i) {
        // A take can reach no further than kMaxPosition, and near the end no further than the
        // numbers left.
        const std::int32_t reach = std::min(expected.size(), NumberPool::kMaxPosition);
        std::int32_t position = 1;
        if (mode == "uniform")
            position = std::uniform_int_distribution<std::int32_t>(1, reach)(random);
        else if (mode == "last")
            position = reach;
        else if (mode == "first")
            position = 1;
        else // "skewed": mostly near the end of the reach, so the front keeps growing
            position = std::max(1, reach - std::uniform_int_distribution<std::int32_t>(0, 3)(random));
        // Stops at the first difference, because once the pools have diverged the later takes say
        // nothing new.
        ASSERT_EQ(pool.takeAt(position), expected.takeAt(position)) << "take " << i << " at " << position;
        ASSERT_EQ(pool.size(), expected.size());
    }
}

// Totals come in pairs around 32768 and 65536, where a size limit or a block boundary would show.
// The pools of 2^31 - 1 are affordable for the model because it stores only the front it has
// reached.
INSTANTIATE_TEST_SUITE_P(
    Pools, NumberPoolTest,
    ::testing::Combine(::testing::Values(PoolCase{1, 1, "first"}, PoolCase{7, 7, "uniform"}, PoolCase{7088, 7088, "uniform"},
                      PoolCase{32768, 32768, "last"}, PoolCase{32769, 32769, "uniform"},
                      PoolCase{65536, 65536, "skewed"}, PoolCase{65537, 65537, "uniform"},
                      PoolCase{70000, 70000, "skewed"}, PoolCase{1000000, 100000, "uniform"},
                      PoolCase{1000000, 100000, "last"}, PoolCase{2147483647, 100000, "skewed"},
                      PoolCase{2147483647, 50000, "first"}),
                       ::testing::Values(WordSelect::Portable, WordSelect::Bmi2)));

TEST(NumberPoolEdgeTest, EmptyBelowOne)
{
    NumberPool pool;
    // The last value is the smallest 32-bit integer, written as a difference because 2147483648
    // does not fit in an int.
    for (std::int32_t total : {0, -1, -2147483647 - 1}) {
        pool.reset(total);
        EXPECT_EQ(pool.size(), 0);
    }
}

// Takes position 12345 while that many numbers are left and then the last one, so the end of the
// pool is reached too. Sorted, the numbers must equal 1 to 40000, which rules out both a repeat
// and a gap.
TEST(NumberPoolEdgeTest, TakingEverythingLeavesNothingAndUsesEveryNumberOnce)
{
    NumberPool pool;
    pool.reset(40000);
    std::vector<std::int32_t> taken;
    while (pool.size() > 0)
        taken.push_back(pool.takeAt(std::min(pool.size(), 12345)));
    std::sort(taken.begin(), taken.end());
    std::vector<std::int32_t> all(40000);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(taken, all);
}

} // namespace
} // namespace zorvane
