/*
 * Sorts the batch counts once at construction, so that ranks and shares are later read by position
 * or binary search.
 */
#include "odds/observed_runs.h"

#include <algorithm>
#include <numeric>

namespace zorvane {

ObservedRuns::ObservedRuns(std::vector<std::int32_t> batchesToWin)
    : sorted_(std::move(batchesToWin))
{
    std::sort(sorted_.begin(), sorted_.end());
    if (!sorted_.empty()) {
        // The 64-bit start value keeps the sum in 64 bits; an int sum could overflow over millions
        // of runs.
        const std::int64_t total = std::accumulate(sorted_.begin(), sorted_.end(), std::int64_t{0});
        meanBatches_ = static_cast<double>(total) / static_cast<double>(sorted_.size());
    }
}

double ObservedRuns::meanBatches() const
{
    return meanBatches_;
}

std::int64_t ObservedRuns::batchesForShare(Share share) const
{
    // The rank ceil(q * R), in integers so that 9/10 of 10 runs is the 9th and not the 10th.
    const std::int64_t rank = (share.numerator * count() + share.denominator - 1) / share.denominator;
    // 1/2 of 5 runs gives (5 + 1) / 2 = 3, the third smallest; a share of 0 gives rank 0, which is
    // lifted to the first run.
    return sorted_[static_cast<std::size_t>(std::max<std::int64_t>(rank, 1) - 1)];
}

std::int64_t ObservedRuns::runsWonWithin(std::int64_t batches) const
{
    // Runs equal to the limit count as won: within 5 batches, 3, 5, 5, 9 gives 3.
    return std::upper_bound(sorted_.begin(), sorted_.end(), batches,
                            [](std::int64_t limit, std::int32_t value) { return limit < value; })
           - sorted_.begin();
}

double ObservedRuns::chanceWonWithin(std::int64_t batches) const
{
    return empty() ? 0.0 : static_cast<double>(runsWonWithin(batches)) / static_cast<double>(count());
}

} // namespace zorvane
