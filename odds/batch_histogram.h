#pragma once

#include "odds/fair_odds.h"
#include "odds/observed_runs.h"

#include <cstdint>
#include <vector>

namespace zorvane {

// The runs that won within batches firstBatch..lastBatch, and how many a fair draw would give.
struct HistogramBin {
    std::int64_t firstBatch;
    std::int64_t lastBatch;
    std::int64_t runs;
    double fairRuns;
};

// Bins of a round width (1, 2 or 5 times a power of ten) from batch 1 up to the longest run,
// at most `maxBins` of them; none without runs.
std::vector<HistogramBin> batchHistogram(const ObservedRuns& runs, const FairOdds& fair, int maxBins);

} // namespace zorvane
