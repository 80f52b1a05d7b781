/*
 * Walks the sorted batch counts once, a stretch of equal values at a time, and pairs each stretch
 * that is long enough with the chance a fair draw gives exactly that count. The walk and its
 * upper_bound need sortedBatches() in ascending order.
 */
#include "odds/common_costs.h"

#include <algorithm>

namespace zorvane {
namespace {

constexpr std::int64_t kShareDenominator = 20;
constexpr std::int64_t kFewestRuns = 2;
constexpr std::size_t kMostListed = 5;

} // namespace

std::vector<CommonCost> mostCommonCosts(const ObservedRuns& runs, const FairOdds& fair,
                                        std::int32_t personTimesPerBatch)
{
    std::vector<CommonCost> costs;
    const std::vector<std::int32_t>& sorted = runs.sortedBatches();
    const auto total = static_cast<double>(sorted.size());
    for (auto it = sorted.begin(); it != sorted.end();) {
        const auto next = std::upper_bound(it, sorted.end(), *it);
        const auto count = static_cast<std::int64_t>(next - it);
        // Multiplying avoids a rounded quotient: of 1000 runs, 50 pass (50 * 20 = 1000) and 49 do
        // not.
        if (count >= kFewestRuns && count * kShareDenominator >= runs.count()) {
            const std::int64_t batches = *it;
            // For a single batch the second term is 0, so the difference is the first batch's own
            // chance.
            const double fairShare = fair.chanceWonWithin(static_cast<double>(batches))
                                     - fair.chanceWonWithin(static_cast<double>(batches - 1));
            costs.push_back({batches, batches * personTimesPerBatch, count,
                             static_cast<double>(count) / total, fairShare});
        }
        it = next;
    }
    // Stable, so equally frequent costs stay in ascending order.
    std::stable_sort(costs.begin(), costs.end(),
                     [](const CommonCost& a, const CommonCost& b) { return a.runs > b.runs; });
    if (costs.size() > kMostListed)
        costs.resize(kMostListed);
    return costs;
}

} // namespace zorvane
