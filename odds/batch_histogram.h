#pragma once

#include "odds/fair_odds.h"
#include "odds/observed_runs.h"

#include <cstdint>
#include <vector>

namespace zorvane {

// The runs that won within batches firstBatch..lastBatch, and how many a fair draw would give;
// the last bin is open ("more than") and holds everything from firstBatch on.
struct HistogramBin {
    std::int64_t firstBatch;
    std::int64_t lastBatch;
    std::int64_t runs;
    double fairRuns;
    bool open = false;
};

// Bins from batch 1 over both draws' ranges (up to the larger of the two 99th percentiles), then
// one open bin for the rest, so that both columns add up to all the runs. The bins are of one
// round width (1, 2 or 5 times a power of ten), or, when one draw's range is ten times the
// other's or more, grow in that 1-2-5 steps so that both draws show. At most `maxBins` bins in all.
std::vector<HistogramBin> batchHistogram(const ObservedRuns& runs, const FairOdds& fair, int maxBins);

// Whether the two draws' ranges are that far apart: the bins grow, and a chart of them needs a
// logarithmic axis.
bool rangesDifferByOrdersOfMagnitude(const ObservedRuns& runs, const FairOdds& fair);

} // namespace zorvane
