/*
 * Worked examples check the figures a report draws from finished runs. ObservedRuns holds the
 * batches each run took and answers means, percentiles and chances; the comparison, the histogram
 * and the list of common costs each set those runs beside FairOdds for the same draw. Most checks
 * are tables fed to parameterized tests, where a PrintTo overload names a failing case by its
 * runs. Empty input has its own checks, since a stopped calculation may have no runs to describe.
 */
#include "odds/batch_histogram.h"
#include "odds/common_costs.h"
#include "odds/observed_runs.h"
#include "odds/odds_comparison.h"
#include "odds/odds_report.h"
#include "tests/support/joined.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <ostream>

namespace zorvane {
namespace {

// The percentiles are nearest ranks, always a length that some run really had. The batches may
// come in any order.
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

// The rank is the share times the number of runs, rounded up. For the four runs 1, 1, 1, 1000 the
// median is the 2nd, which is 1, while 90% gives 3.6 and so the 4th, which is 1000.
INSTANTIATE_TEST_SUITE_P(Table, ObservedRunsTest,
                         ::testing::Values(RanksCase{{7}, 7, 7, 7, 7}, RanksCase{{5, 1, 3, 2, 4}, 3, 3, 5, 5},
                                           // 9/10 of 10 runs is exactly the 9th.
                                           RanksCase{{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 5.5, 5, 9, 10},
                                           RanksCase{{1, 1, 1, 1000}, 250.75, 1, 1000, 1000}));

TEST(ObservedRunsChances, ShareOfRunsWonWithinEachLength)
{
    // Sorted, the runs are 1, 3, 3, 8: one of four had won within 1 batch, three within 3, and
    // nothing changes until 8. Quarters are exact in binary, so plain equality is enough. No runs
    // at all give 0, not a division by zero.
    const ObservedRuns runs({3, 1, 3, 8});
    EXPECT_EQ(runs.chanceWonWithin(0), 0.0);
    EXPECT_EQ(runs.chanceWonWithin(1), 0.25);
    EXPECT_EQ(runs.chanceWonWithin(3), 0.75);
    EXPECT_EQ(runs.chanceWonWithin(7), 0.75);
    EXPECT_EQ(runs.chanceWonWithin(8), 1.0);
    EXPECT_EQ(ObservedRuns({}).chanceWonWithin(5), 0.0);
}

TEST(OddsComparison, ZorvaneFiguresBesideFairOnesInBatchesAndYuan)
{
    const ObservedRuns runs({10, 20, 30, 40});
    const FairOdds fair(1000, 10);
    // The estimate 25.5 differs on purpose from the runs' own mean of 25, so the checks can tell
    // the estimate passed in from a mean computed again.
    const OddsComparison comparison = compareOdds(runs, fair, 10, Estimate{25.5, Interval{20, 31}});
    ASSERT_EQ(comparison.rows.size(), 8u);
    // A fair batch wins with chance 10/1000, so the mean is 100 batches, and the median is the
    // first k with 1 - 0.99^k at least one half, which is 69. The yuan rows are the batch rows
    // times the 10 yuan a batch costs.
    const struct {
        const char* key;
        double zorvane;
        double fair;
    } expected[] = {{"mean_batches", 25, 100}, {"median_batches", 20, 69}, {"p90_batches", 40, 230},
                    {"p99_batches", 40, 459},  {"mean_yuan", 250, 1000},   {"median_yuan", 200, 690},
                    {"p90_yuan", 400, 2300},   {"p99_yuan", 400, 4590}};
    for (std::size_t i = 0; i < comparison.rows.size(); ++i) {
        EXPECT_STREQ(comparison.rows[i].key, expected[i].key);
        EXPECT_EQ(comparison.rows[i].zorvane, expected[i].zorvane) << expected[i].key;
        EXPECT_EQ(comparison.rows[i].fair, expected[i].fair) << expected[i].key;
    }
    // Only the means carry the grouped estimate, in their own unit.
    for (const ComparisonRow& row : comparison.rows) {
        // A row with a share is a percentile and must have no estimate; a row without one is a
        // mean and must have it.
        ASSERT_EQ(row.estimate.has_value(), !row.share) << row.key;
        if (row.estimate) {
            const double scale = row.inYuan ? 10 : 1;
            EXPECT_EQ(row.estimate->value, 25.5 * scale) << row.key;
            EXPECT_EQ(row.estimate->interval->low, 20 * scale) << row.key;
            EXPECT_EQ(row.estimate->interval->high, 31 * scale) << row.key;
        }
    }
}

TEST(OddsComparison, WithoutRunsOnlyTheFairFiguresAreKnown)
{
    // With no runs the observed side stays absent and is not shown as zero, while the fair side
    // needs only N and M.
    const OddsComparison comparison = compareOdds(ObservedRuns({}), FairOdds(7088, 100), 100, std::nullopt);
    for (const ComparisonRow& row : comparison.rows) {
        EXPECT_FALSE(row.zorvane) << row.key;
        EXPECT_FALSE(row.estimate) << row.key;
        EXPECT_GT(row.fair, 0) << row.key;
    }
}

// `counts` is one longer than `ends`, because the open bin has a count but no end to check.
struct HistogramCase {
    std::vector<std::int32_t> batches;
    FairOdds fair;
    bool growing;
    std::vector<std::int64_t> ends; // of the closed bins
    std::vector<std::int64_t> counts; // the open bin's last
};

void PrintTo(const HistogramCase& c, std::ostream* out)
{
    *out << "runs " << joined(c.batches) << " beside a fair draw with p = " << c.fair.winChancePerBatch();
}

// Of these 101 runs the 99th percentile is the 100th in order, at 100 batches, so the run of 1000
// lies beyond it without stretching the bins.
std::vector<std::int32_t> oneToHundredAndThousand()
{
    std::vector<std::int32_t> batches(100);
    std::iota(batches.begin(), batches.end(), 1);
    batches.push_back(1000);
    return batches;
}

class BatchHistogramTest : public ::testing::TestWithParam<HistogramCase> {};

// Both columns add up to all the runs: the closed bins reach past both draws' 99th percentiles
// and the open bin holds the rest.
TEST_P(BatchHistogramTest, CoversBothDrawsAndEndsWithAMoreThanBin)
{
    const HistogramCase& c = GetParam();
    const ObservedRuns runs(c.batches);
    const std::vector<HistogramBin> bins = batchHistogram(runs, c.fair, OddsReport::kHistogramBins);
    EXPECT_EQ(rangesDifferByOrdersOfMagnitude(runs, c.fair), c.growing);
    // The size is asserted first because the loop indexes `ends` and `counts` by bin.
    ASSERT_EQ(bins.size(), c.ends.size() + 1);
    ASSERT_LE(bins.size(), static_cast<std::size_t>(OddsReport::kHistogramBins));
    std::int64_t first = 1;
    std::int64_t runTotal = 0;
    double fairTotal = 0;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        EXPECT_EQ(bins[i].firstBatch, first) << "bin " << i;
        EXPECT_EQ(bins[i].open, i + 1 == bins.size()) << "bin " << i;
        if (!bins[i].open) {
            EXPECT_EQ(bins[i].lastBatch, c.ends[i]) << "bin " << i;
        }
        EXPECT_EQ(bins[i].runs, c.counts[i]) << "bin " << i;
        // Each bin must begin right after the previous one ends, so no batch count is missed or
        // counted twice.
        first = bins[i].lastBatch + 1;
        runTotal += bins[i].runs;
        fairTotal += bins[i].fairRuns;
    }
    EXPECT_EQ(runTotal, runs.count());
    // The fair column holds expected, fractional numbers of runs, so its sum is compared with a
    // tolerance.
    EXPECT_NEAR(fairTotal, static_cast<double>(runs.count()), 1e-9);
    EXPECT_GE(c.ends.back(), std::max(runs.batchesForShare(kP99Share), c.fair.batchesForShare(kP99Share)));
}

// In the first case the closed bins are 5 batches wide and reach 45, the first multiple of 5 past
// the fair draw's 44; the runs 1, 2, 2, 3 fall in the first bin and 10 in the second. In the
// second case Zorvane's longest run of 100 sets the range instead, with bins of 10.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchHistogramTest,
    ::testing::Values(
        // The fair draw's range (99 % within 44 batches) sets the bins, not Zorvane's ten.
        HistogramCase{{1, 2, 2, 3, 10},
                      FairOdds(100, 10),
                      false,
                      {5, 10, 15, 20, 25, 30, 35, 40, 45},
                      {4, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        HistogramCase{{1, 12, 13, 24, 100},
                      FairOdds(100, 10),
                      false,
                      {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                      {1, 2, 1, 0, 0, 0, 0, 0, 0, 1, 0}},
        // The one run past Zorvane's 99th percentile lands in the open bin.
        HistogramCase{oneToHundredAndThousand(),
                      FairOdds(100, 10),
                      false,
                      {10, 20, 30, 40, 50, 60, 70, 80, 90, 100},
                      {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 1}},
        // Millions of batches against a few: the bins grow in 1-2-5 steps so both show.
        HistogramCase{{1, 2, 3},
                      FairOdds(1000000, 1),
                      true,
                      {2, 10, 50, 200, 1000, 5000, 20000, 100000, 500000, 2000000, 5000000},
                      {2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}));

// The result is an empty list, not a single open bin with a count of zero.
TEST(BatchHistogramEmpty, NoRunsNoBins)
{
    EXPECT_TRUE(batchHistogram(ObservedRuns({}), FairOdds(100, 10), 12).empty());
}

struct CommonCostsCase {
    std::vector<std::int32_t> batches;
    std::vector<std::pair<std::int64_t, std::int64_t>> listed; // batches, runs
};

void PrintTo(const CommonCostsCase& c, std::ostream* out)
{
    *out << "runs " << joined(c.batches);
}

class CommonCostsTest : public ::testing::TestWithParam<CommonCostsCase> {};

TEST_P(CommonCostsTest, ListsCostsThatOneRunInTwentyCameTo)
{
    const CommonCostsCase& c = GetParam();
    const FairOdds fair(100, 10);
    // The arguments make a batch cost 10 yuan and win a fair draw with chance 1/10, which the
    // expected yuan and fair shares below rely on.
    const std::vector<CommonCost> costs = mostCommonCosts(ObservedRuns(c.batches), fair, 10);
    ASSERT_EQ(costs.size(), c.listed.size());
    for (std::size_t i = 0; i < costs.size(); ++i) {
        EXPECT_EQ(costs[i].batches, c.listed[i].first);
        EXPECT_EQ(costs[i].yuan, c.listed[i].first * 10);
        EXPECT_EQ(costs[i].runs, c.listed[i].second);
        EXPECT_DOUBLE_EQ(costs[i].share,
                         static_cast<double>(c.listed[i].second) / static_cast<double>(c.batches.size()));
        // p (1 - p)^(k - 1) with p = 1/10.
        EXPECT_NEAR(costs[i].fairShare, 0.1 * std::pow(0.9, static_cast<double>(c.listed[i].first - 1)),
                    1e-15);
    }
}

// Expands pairs of batches and number of runs into a plain list: {3, 5} becomes five runs of 3
// batches.
std::vector<std::int32_t> repeated(std::initializer_list<std::pair<std::int32_t, int>> counts)
{
    std::vector<std::int32_t> batches;
    for (const auto& [value, count] : counts)
        batches.insert(batches.end(), static_cast<std::size_t>(count), value);
    return batches;
}

// The first case has 40 runs, so a cost needs at least 2 to be listed, and 7 with its single run
// falls short. In the last case six costs qualify out of 19 runs; equal counts are ordered by
// fewer batches, so the cost of 5 batches is the one dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, CommonCostsTest,
    ::testing::Values(
        // Most runs first; 7 (one run in forty) is not listed.
        CommonCostsCase{repeated({{3, 5}, {7, 1}, {9, 14}, {12, 20}}), {{12, 20}, {9, 14}, {3, 5}}},
        // One run in twenty exactly is enough, one run alone never is.
        CommonCostsCase{repeated({{1, 1}, {2, 19}}), {{2, 19}}}, CommonCostsCase{repeated({{5, 1}}), {}},
        // At most five.
        CommonCostsCase{repeated({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 4}}),
                        {{6, 4}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}}));

} // namespace
} // namespace zorvane
