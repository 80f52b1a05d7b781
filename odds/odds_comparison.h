#pragma once

#include "odds/fair_odds.h"
#include "odds/grouped_estimate.h"
#include "odds/observed_runs.h"
#include "odds/share.h"

#include <optional>
#include <vector>

namespace zorvane {

// One figure for Zorvane's draws beside the same figure for a fair draw.
struct ComparisonRow {
    const char* key; // for scripts: mean_batches, p90_yuan, ...
    const char* label; // for people: 平均批数, 90%花费（元）, ...
    std::optional<Share> share; // the mean when absent
    bool inYuan;
    std::optional<double> zorvane; // absent when no run has finished
    // The mean's, with its interval from the groups; absent for a share and when no run has finished.
    std::optional<Estimate> estimate;
    double fair;
};

struct OddsComparison {
    std::vector<ComparisonRow> rows;
};

// `meanBatches` is the grouped estimate of the mean batches over the same runs.
OddsComparison compareOdds(const ObservedRuns& runs, const FairOdds& fair, std::int32_t personTimesPerBatch,
                           const std::optional<Estimate>& meanBatches);

} // namespace zorvane
