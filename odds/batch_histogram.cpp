#include "odds/batch_histogram.h"

#include <array>

namespace zorvane {
namespace {

std::int64_t roundBinWidth(std::int64_t longestRun, int maxBins)
{
    for (std::int64_t power = 1;; power *= 10)
        for (const std::int64_t factor : std::array<std::int64_t, 3>{1, 2, 5})
            if (factor * power * maxBins >= longestRun)
                return factor * power;
}

} // namespace

std::vector<HistogramBin> batchHistogram(const ObservedRuns& runs, const FairOdds& fair, int maxBins)
{
    std::vector<HistogramBin> bins;
    if (runs.empty() || maxBins < 1)
        return bins;
    const std::int64_t width = roundBinWidth(runs.mostBatches(), maxBins);
    const auto total = static_cast<double>(runs.count());
    for (std::int64_t first = 1; first <= runs.mostBatches(); first += width) {
        const std::int64_t last = first + width - 1;
        const std::int64_t won = runs.runsWonWithin(last) - runs.runsWonWithin(first - 1);
        const double fairShare = fair.chanceWonWithin(static_cast<double>(last))
                                 - fair.chanceWonWithin(static_cast<double>(first - 1));
        bins.push_back({first, last, won, total * fairShare});
    }
    return bins;
}

} // namespace zorvane
