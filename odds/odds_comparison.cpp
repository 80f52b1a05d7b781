/*
 * Builds the comparison from one table of statistics, so means and shares, in batches and in yuan,
 * go through the same loop. A statistic without a share is a mean, and its yuan form is the batch
 * figure times M, except for the fair mean. The observed side stays empty without finished runs;
 * the fair side is filled either way.
 */
#include "odds/odds_comparison.h"

#include <array>

namespace zorvane {
namespace {

struct Statistic {
    const char* key;
    const char* label;
    std::optional<Share> share; // the mean when absent
    bool inYuan;
};

// The rows come out in this order and keep pointers to these string literals, which live as long
// as the program.
constexpr std::array kStatistics{
    Statistic{"mean_batches", "平均批数", std::nullopt, false},
    Statistic{"median_batches", "中位批数", kMedianShare, false},
    Statistic{"p90_batches", "90%批数", kP90Share, false},
    Statistic{"p99_batches", "99%批数", kP99Share, false},
    Statistic{"mean_yuan", "平均花费（元）", std::nullopt, true},
    Statistic{"median_yuan", "中位花费（元）", kMedianShare, true},
    Statistic{"p90_yuan", "90%花费（元）", kP90Share, true},
    Statistic{"p99_yuan", "99%花费（元）", kP99Share, true},
};

} // namespace

OddsComparison compareOdds(const ObservedRuns& runs, const FairOdds& fair, std::int32_t personTimesPerBatch,
                           const std::optional<Estimate>& meanBatches)
{
    OddsComparison comparison;
    for (const Statistic& statistic : kStatistics) {
        // Each person-time costs one yuan, so a median of 12 batches at M = 100 becomes 1200 yuan.
        const double scale = statistic.inYuan ? personTimesPerBatch : 1.0;
        std::optional<double> zorvane;
        // Both observed figures need at least one run, so the check comes before either call.
        if (!runs.empty())
            zorvane = scale
                      * (statistic.share ? static_cast<double>(runs.batchesForShare(*statistic.share))
                                         : runs.meanBatches());
        const double fairBatches = statistic.share
                                       ? static_cast<double>(fair.batchesForShare(*statistic.share))
                                       : fair.meanBatches();
        // The fair mean cost is exactly N (or M); scaling the mean batches would round it.
        const double fairValue = statistic.inYuan && !statistic.share ? fair.meanYuan() : scale * fairBatches;
        // Only a mean carries an interval from the groups; share rows leave this empty.
        std::optional<Estimate> estimate;
        if (!statistic.share && meanBatches)
            estimate = meanBatches->scaled(scale);
        comparison.rows.push_back({statistic.key, statistic.label, statistic.share, statistic.inYuan, zorvane,
                                   estimate, fairValue});
    }
    return comparison;
}

} // namespace zorvane
