#include "odds/batch_histogram.h"
#include "odds/observed_runs.h"
#include "odds/odds_comparison.h"
#include "tests/support/joined.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>

namespace zorvane {
namespace {

struct RanksCase {
    std::vector<std::int32_t> batches;
    double mean;
    std::int64_t median;
    std::int64_t p90;
    std::int64_t p99;
};

void PrintTo(const RanksCase& c, std::ostream* out)
{
    *out << "runs " << joined(c.batches);
}

class ObservedRunsTest : public ::testing::TestWithParam<RanksCase> {};

TEST_P(ObservedRunsTest, MeanAndNearestRanks)
{
    const RanksCase& c = GetParam();
    const ObservedRuns runs(c.batches);
    EXPECT_DOUBLE_EQ(runs.meanBatches(), c.mean);
    EXPECT_EQ(runs.batchesForShare(kMedianShare), c.median);
    EXPECT_EQ(runs.batchesForShare(kP90Share), c.p90);
    EXPECT_EQ(runs.batchesForShare(kP99Share), c.p99);
}

INSTANTIATE_TEST_SUITE_P(Table, ObservedRunsTest,
                         ::testing::Values(RanksCase{{7}, 7, 7, 7, 7}, RanksCase{{5, 1, 3, 2, 4}, 3, 3, 5, 5},
                                           // 9/10 of 10 runs is exactly the 9th.
                                           RanksCase{{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 5.5, 5, 9, 10},
                                           RanksCase{{1, 1, 1, 1000}, 250.75, 1, 1000, 1000}));

TEST(ObservedRunsChances, ShareOfRunsWonWithinEachLength)
{
    const ObservedRuns runs({3, 1, 3, 8});
    EXPECT_EQ(runs.chanceWonWithin(0), 0.0);
    EXPECT_EQ(runs.chanceWonWithin(1), 0.25);
    EXPECT_EQ(runs.chanceWonWithin(3), 0.75);
    EXPECT_EQ(runs.chanceWonWithin(7), 0.75);
    EXPECT_EQ(runs.chanceWonWithin(8), 1.0);
    EXPECT_EQ(ObservedRuns({}).chanceWonWithin(5), 0.0);
}

TEST(OddsComparison, WindowFiguresBesideFairOnesInBatchesAndYuan)
{
    const ObservedRuns runs({10, 20, 30, 40});
    const FairOdds fair(1000, 10);
    const OddsComparison comparison = compareOdds(runs, fair, 10);
    ASSERT_EQ(comparison.rows.size(), 8u);
    const struct {
        const char* key;
        double window;
        double fair;
    } expected[] = {{"mean_batches", 25, 100}, {"median_batches", 20, 69}, {"p90_batches", 40, 230},
                    {"p99_batches", 40, 459},  {"mean_yuan", 250, 1000},   {"median_yuan", 200, 690},
                    {"p90_yuan", 400, 2300},   {"p99_yuan", 400, 4590}};
    for (std::size_t i = 0; i < comparison.rows.size(); ++i) {
        EXPECT_STREQ(comparison.rows[i].key, expected[i].key);
        EXPECT_EQ(comparison.rows[i].window, expected[i].window) << expected[i].key;
        EXPECT_EQ(comparison.rows[i].fair, expected[i].fair) << expected[i].key;
    }
    EXPECT_DOUBLE_EQ(*comparison.meanCostRatio, 0.25);
}

TEST(OddsComparison, WithoutRunsOnlyTheFairFiguresAreKnown)
{
    const OddsComparison comparison = compareOdds(ObservedRuns({}), FairOdds(7088, 100), 100);
    for (const ComparisonRow& row : comparison.rows) {
        EXPECT_FALSE(row.window) << row.key;
        EXPECT_GT(row.fair, 0) << row.key;
    }
    EXPECT_FALSE(comparison.meanCostRatio);
}

struct HistogramCase {
    std::vector<std::int32_t> batches;
    int maxBins;
    std::int64_t width;
    std::vector<std::int64_t> counts;
};

void PrintTo(const HistogramCase& c, std::ostream* out)
{
    *out << "runs " << joined(c.batches) << " in at most " << c.maxBins << " bins";
}

class BatchHistogramTest : public ::testing::TestWithParam<HistogramCase> {};

TEST_P(BatchHistogramTest, RoundWidthsFromOneToTheLongestRun)
{
    const HistogramCase& c = GetParam();
    const ObservedRuns runs(c.batches);
    const FairOdds fair(100, 10);
    const std::vector<HistogramBin> bins = batchHistogram(runs, fair, c.maxBins);
    ASSERT_EQ(bins.size(), c.counts.size());
    double fairTotal = 0;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        EXPECT_EQ(bins[i].firstBatch, 1 + static_cast<std::int64_t>(i) * c.width);
        EXPECT_EQ(bins[i].lastBatch, bins[i].firstBatch + c.width - 1);
        EXPECT_EQ(bins[i].runs, c.counts[i]) << "bin " << i;
        fairTotal += bins[i].fairRuns;
    }
    EXPECT_NEAR(fairTotal, runs.count() * fair.chanceWonWithin(static_cast<double>(bins.back().lastBatch)),
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BatchHistogramTest,
    ::testing::Values(HistogramCase{{1, 2, 2, 3}, 12, 1, {1, 2, 1}},
                      HistogramCase{{1, 12, 13, 24}, 12, 2, {1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}},
                      HistogramCase{{1, 25, 26, 100}, 12, 10, {1, 0, 2, 0, 0, 0, 0, 0, 0, 1}},
                      HistogramCase{{49, 50, 51}, 1, 100, {3}}));

TEST(BatchHistogramEmpty, NoRunsNoBins)
{
    EXPECT_TRUE(batchHistogram(ObservedRuns({}), FairOdds(100, 10), 12).empty());
}

} // namespace
} // namespace zorvane
