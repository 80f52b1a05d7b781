#pragma once

#include "odds/fair_odds.h"
#include "odds/observed_runs.h"

#include <optional>
#include <vector>

namespace zorvane {

// One figure for Zorvane's draws beside the same figure for a fair draw.
struct ComparisonRow {
    const char* key; // for scripts: mean_batches, p90_yuan, ...
    const char* label; // for people: 平均批数, 90%花费（元）, ...
    std::optional<double> zorvane; // absent when no run has finished
    double fair;
};

struct OddsComparison {
    std::vector<ComparisonRow> rows;
};

OddsComparison compareOdds(const ObservedRuns& runs, const FairOdds& fair, std::int32_t personTimesPerBatch);

} // namespace zorvane
