#include "odds/grouped_estimate.h"

#include "odds/fair_odds.h"
#include "odds/odds_engine.h"
#include "odds/run_group.h"
#include "tests/odds/request_for.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace zorvane {
namespace {

double identity(std::int32_t run)
{
    return run;
}

TEST(GroupedEstimate, RatioEstimatorOverGroupsOfUnequalSize)
{
    // Groups {1, 3}, {5}, {} and {7, 9, 11}: m = 36 / 6 = 6; residuals T_g - m n_g are -8, -1 and
    // 9, so SE = sqrt(3 / 2 * 146) / 6 and the interval is m -+ t(2) SE.
    const std::vector<std::int32_t> runs{1, 3, 5, 7, 9, 11};
    const std::vector<std::int64_t> sizes{2, 1, 0, 3};
    const Estimate estimate = groupedEstimate(runs, sizes, identity);
    EXPECT_DOUBLE_EQ(estimate.value, 6.0);
    ASSERT_TRUE(estimate.interval);
    const double halfWidth = 4.3027 * std::sqrt(1.5 * 146) / 6;
    EXPECT_NEAR(estimate.interval->low, 6 - halfWidth, 1e-9);
    EXPECT_NEAR(estimate.interval->high, 6 + halfWidth, 1e-9);
}

TEST(GroupedEstimate, OneGroupGivesTheMeanWithoutAnInterval)
{
    const std::vector<std::int32_t> runs{2, 4};
    for (const std::vector<std::int64_t>& sizes :
         {std::vector<std::int64_t>{2}, std::vector<std::int64_t>{0, 2, 0}}) {
        const Estimate estimate = groupedEstimate(runs, sizes, identity);
        EXPECT_DOUBLE_EQ(estimate.value, 3.0);
        EXPECT_FALSE(estimate.interval);
        EXPECT_FALSE(estimate.excludes(100.0)) << "no interval, no difference claimed";
    }
    EXPECT_THROW(groupedEstimate(runs, std::vector<std::int64_t>{1}, identity), std::invalid_argument);
}

TEST(GroupedEstimate, StudentQuantiles)
{
    const struct {
        int degrees;
        double quantile;
    } cases[] = {{1, 12.7062}, {2, 4.3027},  {9, 2.2622},   {30, 2.0423},
                 {31, 2.0395}, {60, 2.0003}, {120, 1.9799}, {1000, 1.9623}};
    for (const auto& [degrees, quantile] : cases)
        EXPECT_NEAR(studentT95(degrees), quantile, 2e-4) << degrees;
    EXPECT_THROW(studentT95(0), std::invalid_argument);
}

// Batches to the first win of a fair draw: geometric on 1, 2, ...
std::vector<std::int32_t> fairRuns(std::mt19937_64& generator, double winChance, std::size_t count)
{
    std::geometric_distribution<std::int32_t> failures(winChance);
    std::vector<std::int32_t> runs(count);
    for (std::int32_t& run : runs)
        run = failures(generator) + 1;
    return runs;
}

// On the fair draw the truth is known (N / M batches on average), so the share of intervals that
// hold it can be counted: it must be close to 95 % however many groups there are.
TEST(GroupedEstimate, CoversTheFairMeanNineteenTimesInTwenty)
{
    const FairOdds fair(7088, 100);
    constexpr int kRepetitions = 2000;
    std::mt19937_64 generator(20261217);
    for (const std::int64_t groups : {2, 3, 10, 50}) {
        const std::vector<std::int64_t> sizes(static_cast<std::size_t>(groups), OddsPlan::kRunsPerGroup);
        int covered = 0;
        for (int repetition = 0; repetition < kRepetitions; ++repetition) {
            const auto runs = fairRuns(generator, fair.winChancePerBatch(),
                                       static_cast<std::size_t>(groups * OddsPlan::kRunsPerGroup));
            covered += groupedEstimate(runs, sizes, identity).excludes(fair.meanBatches()) ? 0 : 1;
        }
        // Within about three standard errors of 95 % (sqrt(0.95 * 0.05 / 2000) = 0.5 %).
        const double coverage = static_cast<double>(covered) / kRepetitions;
        EXPECT_GT(coverage, 0.93) << groups << " groups";
        EXPECT_LT(coverage, 0.97) << groups << " groups";
    }
}

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

double standardDeviation(const std::vector<double>& values)
{
    const double centre = mean(values);
    double squares = 0;
    for (const double value : values)
        squares += (value - centre) * (value - centre);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

// For N = 100, M = 1, 10,000 runs, twelve times from starts far apart on the clock.
constexpr OddsRequest kManyShortRuns = requestFor(100, 1, 10'000, 0, 2);
constexpr int kReplicates = 12;

// Where a user might press first: anywhere on the clock.
std::vector<std::uint32_t> replicateStarts()
{
    std::mt19937 generator(5);
    std::vector<std::uint32_t> starts(kReplicates);
    for (std::uint32_t& start : starts)
        start = static_cast<std::uint32_t>(generator());
    return starts;
}

struct Replicates {
    std::vector<double> means;
    std::vector<double> standardErrors;
};

double spreadOver(const Replicates& replicates)
{
    return standardDeviation(replicates.means) / mean(replicates.standardErrors);
}

// What cost runs begun near one time of the clock differs from the cost over all times, so the
// textbook standard error (spread of single runs over the square root of their count) of runs
// laid side by side on one stretch of the clock is far smaller than the spread of their mean
// from stretch to stretch.
TEST(GroupedEstimate, TextbookIntervalIsTooNarrowForRunsOnOneStretchOfTheClock)
{
    constexpr std::uint32_t kSideBySide = 60'000;
    Replicates replicates;
    for (const std::uint32_t replicateStart : replicateStarts()) {
        std::vector<double> runs;
        for (std::int64_t first = 0; first < kManyShortRuns.runs; first += OddsPlan::kRunsPerGroup) {
            const std::atomic<bool> stop{false};
            std::atomic<std::int64_t> finished{0};
            const auto start =
                replicateStart + static_cast<std::uint32_t>(first / OddsPlan::kRunsPerGroup) * kSideBySide;
            const auto batches = runAfterWins(
                kManyShortRuns.totalPersonTimes, kManyShortRuns.personTimesPerBatch, {start, 0},
                kManyShortRuns.machine, PauseRange{0, 0}, 0, OddsPlan::kRunsPerGroup, stop, finished);
            runs.insert(runs.end(), batches.begin(), batches.end());
        }
        replicates.means.push_back(mean(runs));
        replicates.standardErrors.push_back(standardDeviation(runs)
                                            / std::sqrt(static_cast<double>(runs.size())));
    }
    EXPECT_GT(spreadOver(replicates), 2.5);
}

// The engine's groups lie all over the clock, and the spread between them holds the spread of
// the mean from one request to the next.
TEST(GroupedEstimate, GroupsSpreadOverTheClockGiveAnHonestInterval)
{
    Replicates replicates;
    for (const std::uint32_t start : replicateStarts()) {
        OddsRequest request = kManyShortRuns;
        request.start = start;
        OddsEngine engine(request);
        const OddsOutcome outcome = engine.wait();
        const Estimate estimate =
            groupedEstimate(outcome.afterAWin.batchesToWin, outcome.afterAWin.groupSizes, identity);
        replicates.means.push_back(estimate.value);
        const int groups = static_cast<int>(outcome.afterAWin.groupSizes.size());
        replicates.standardErrors.push_back((estimate.interval->high - estimate.interval->low)
                                            / (2 * studentT95(groups - 1)));
    }
    EXPECT_LT(spreadOver(replicates), 1.5);
}

} // namespace
} // namespace zorvane
