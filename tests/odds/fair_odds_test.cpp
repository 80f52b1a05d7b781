/*
 * Checks FairOdds, where each batch wins with the same chance p = M / N, at most 1, against values
 * fixed beforehand. The table covers means, quantiles and chances from tiny p to certain wins. A
 * second test takes shares that lie exactly on or next to a whole number of batches, and the last
 * one checks the refused arguments.
 */
#include "odds/fair_odds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace zorvane {
namespace {

// Reference values worked out to 60 digits: quantile k is the least k with 1 - (1 - p)^k >= q.
struct FairCase {
    std::int32_t total;
    std::int32_t perBatch;
    double meanBatches;
    // A purchase costs one yuan, so this is N while M <= N: 70.88 batches of 100 cost 7088. With N
    // = 10 and M = 1000 the single batch costs 1000.
    double meanYuan;
    // For p = 1/2, three batches reach 0.875 and four reach 0.9375, so p90 is 4.
    std::int64_t median;
    std::int64_t p90;
    std::int64_t p99;
    double chanceWithin1;
    double chanceWithin10;
    double chanceWithin1000;
};

void PrintTo(const FairCase& c, std::ostream* out)
{
    *out << "N=" << c.total << " M=" << c.perBatch;
}

class FairOddsTest : public ::testing::TestWithParam<FairCase> {};

TEST_P(FairOddsTest, MatchesExactValues)
{
    const FairCase& c = GetParam();
    const FairOdds fair(c.total, c.perBatch);
    EXPECT_DOUBLE_EQ(fair.meanBatches(), c.meanBatches);
    // Compared exactly, unlike the mean in batches: this one is a whole number in each case, while
    // N / M may be rounded.
    EXPECT_EQ(fair.meanYuan(), c.meanYuan);
    EXPECT_EQ(fair.batchesForShare(kMedianShare), c.median);
    EXPECT_EQ(fair.batchesForShare(kP90Share), c.p90);
    EXPECT_EQ(fair.batchesForShare(kP99Share), c.p99);
    EXPECT_EQ(fair.yuanForShare(kP99Share), c.p99 * c.perBatch);
    const struct {
        double batches;
        double chance;
    } chances[] = {{1, c.chanceWithin1}, {10, c.chanceWithin10}, {1000, c.chanceWithin1000}};
    // The tolerance is relative to the chance. At p near 4.7e-10 an absolute 1e-12 would let an
    // error in the third digit pass.
    for (const auto& [batches, chance] : chances)
        EXPECT_NEAR(fair.chanceWonWithin(batches), chance, 1e-12 * chance)
            << "within " << batches << " batches";
    EXPECT_EQ(fair.chanceWonWithin(0), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FairOddsTest,
    ::testing::Values(
        FairCase{7088, 100, 70.88, 7088, 49, 163, 325, 0.014108352144469525959, 0.13245527327841349256,
                 0.99999932518079808705},
        FairCase{1000000, 100, 10000, 1000000, 6932, 23025, 46050, 0.0001, 0.00099955011997900251979,
                 0.095167106441453744961},
        // p = 1 / (2^31 - 1): 1 - p would lose most of p's digits.
        FairCase{2147483647, 1, 2147483647, 2147483647, 1488522235, 4944763832, 9889527664,
                 4.6566128752457969241e-10, 4.6566128654879773748e-9, 4.6566117921279933881e-7},
        FairCase{2147483647, 2147483646, 1.00000000046566128774, 2147483647, 1, 1, 1, 0.99999999953433871248,
                 1, 1},
        // Shares that fall exactly on a batch: (1/2)^1 = 1 - 1/2, (1/10)^1 = 1 - 9/10, (1/10)^2 = 1 - 99/100.
        FairCase{2, 1, 2, 2, 1, 4, 7, 0.5, 0.9990234375, 1},
        FairCase{10, 9, 10.0 / 9, 10, 1, 1, 2, 0.9, 0.9999999999, 1},
        FairCase{3, 2, 1.5, 3, 1, 3, 5, 2.0 / 3, 0.99998306491219156971, 1},
        // One batch buys every number, or more numbers than there are.
        FairCase{7088, 7088, 1, 7088, 1, 1, 1, 1, 1, 1}, FairCase{10, 1000, 1, 1000, 1, 1, 1, 1, 1, 1}));

TEST(FairOddsShares, ShareExactlyReachedAfterKBatchesNeedsKBatches)
{
    // 1 - (2/3)^5 = 211/243 and 1 - (1/3)^11 = 177146/177147; the quotient of logarithms lands a
    // few ulps above 5 and 11.
    const struct {
        FairOdds fair;
        // A pair of integers, since 211/243 has no exact double and the cases turn on whether a
        // share is just reached. After five batches at p = 1/3 the chance is 211/243, so 212/243
        // needs a sixth.
        Share share;
        std::int64_t batches;
    } cases[] = {
        {FairOdds(3, 1), {211, 243}, 5},        {FairOdds(3, 1), {212, 243}, 6},
        {FairOdds(3, 2), {728, 729}, 6},        {FairOdds(3, 2), {177146, 177147}, 11},
        {FairOdds(3, 2), {177146, 177148}, 11},
    };
    for (const auto& [fair, share, batches] : cases)
        EXPECT_EQ(fair.batchesForShare(share), batches) << share.numerator << "/" << share.denominator;
}

TEST(FairOddsRefusal, NeedsAtLeastOneNumberAndOnePurchase)
{
    EXPECT_THROW(FairOdds(0, 1), std::invalid_argument);
    EXPECT_THROW(FairOdds(1, 0), std::invalid_argument);
    // The lowest value shows that a negative N is refused as well as zero.
    EXPECT_THROW(FairOdds(std::numeric_limits<std::int32_t>::min(), 1), std::invalid_argument);
}

} // namespace
} // namespace zorvane
