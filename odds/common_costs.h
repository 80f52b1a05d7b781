#pragma once

#include "odds/fair_odds.h"
#include "odds/observed_runs.h"

#include <cstdint>
#include <vector>

namespace zorvane {

// One exact cost that many runs came to, with the chance a fair draw gives it.
struct CommonCost {
    std::int64_t batches;
    std::int64_t yuan;
    std::int64_t runs;
    double share;
    double fairShare;
};

// A few exact costs can hold most runs, which a histogram's wide bins hide: Zorvane's draws
// repeat one seed for many batches. Listed: every cost that at least one run in twenty came to
// (with at least two runs), most runs first, at most five of them.
std::vector<CommonCost> mostCommonCosts(const ObservedRuns& runs, const FairOdds& fair,
                                        std::int32_t personTimesPerBatch);

} // namespace zorvane
