/*
 * Checks the record of which winnable numbers have been bought against a literal pool. A purchase
 * is given as a position among the unsold numbers, so the number it buys depends on all purchases
 * before it. The test feeds each position to both sides, then compares the unsold count and the
 * answer for each number.
 */
#include "simulation/winnable_purchases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zorvane {
namespace {

// Against the pool itself: the front of 1..N as a vector, erased from at each position.
TEST(WinnablePurchasesTest, KnowsWhatAPlainPoolKnowsAboutEveryNumberThatCanWin)
{
    std::mt19937 random(32768);
    WinnablePurchases winnable;
    for (const std::int32_t total : {1, 2, 100, 7088, 32767, 32768, 32769, 100000}) {
        for (const std::int32_t purchases : {1, 50, 5000, 36000}) {
            SCOPED_TRACE(::testing::Message() << "N " << total << " purchases " << purchases);
            const std::int32_t winnableCount = std::min(total, WinnablePurchases::kHighestWinningNumber);
            std::vector<std::int32_t> front; // grown from the unsold run behind it as positions reach further
            std::int32_t nextUnseen = 1;
            std::vector<bool> bought(static_cast<std::size_t>(winnableCount) + 1, false);
            winnable.reset(total);
            std::int32_t poolSize = total;
            // Stops once no winnable number is left unsold or the pool is empty, so 36000
            // purchases from a pool of 1 end after one.
            for (std::int32_t i = 0; i < purchases && winnable.unsold() > 0 && poolSize > 0; ++i) {
                const std::int32_t reach = std::min(poolSize, WinnablePurchases::kHighestWinningNumber);
                const auto position = std::uniform_int_distribution<std::int32_t>(1, reach)(random);
                // Adds just enough numbers to reach the position. Positions 2 and 2 buy 2 and then
                // 3: the front is 1, 2, loses the 2 and grows to 1, 3.
                while (static_cast<std::int32_t>(front.size()) < position)
                    front.push_back(nextUnseen++);
                const std::int32_t number = front[static_cast<std::size_t>(position - 1)];
                front.erase(front.begin() + (position - 1));
                --poolSize;
                // In a large pool, removals move numbers above the highest winning one within
                // reach; they use up a position but are not recorded.
                if (number <= winnableCount)
                    bought[static_cast<std::size_t>(number)] = true;
                winnable.add(position);
            }
            const auto unsold = std::count(bought.begin() + 1, bought.end(), false);
            EXPECT_EQ(winnable.unsold(), unsold);
            // Includes one number on either side of the range, which must read as not bought; the
            // range checks come first so that the vector is not indexed past its end.
            for (std::int32_t number = 0; number <= winnableCount + 1; ++number) {
                const bool expected =
                    number >= 1 && number <= winnableCount && bought[static_cast<std::size_t>(number)];
                ASSERT_EQ(winnable.bought(number), expected) << number;
            }
        }
    }
}

TEST(WinnablePurchasesTest, NothingCanWinInAnEmptyPool)
{
    WinnablePurchases winnable;
    for (const std::int32_t total : {0, -1, -2147483647 - 1}) {
        winnable.reset(total);
        EXPECT_EQ(winnable.unsold(), 0);
        EXPECT_FALSE(winnable.bought(0));
        EXPECT_FALSE(winnable.bought(1));
    }
}

} // namespace
} // namespace zorvane
