/*
 * Counts observed runs in bins of batch numbers and sets beside each the count a fair draw would
 * give. The larger 99th percentile of the two draws decides how far the closed bins reach, and the
 * ratio between them whether the bins are even or growing. Each closed bin is a difference of two
 * cumulative values, and a last open bin takes the remainder.
 */
#include "odds/batch_histogram.h"

#include <algorithm>
#include <array>

namespace zorvane {
namespace {

constexpr std::int64_t kOrdersOfMagnitude = 10;
constexpr std::array<std::int64_t, 3> kRoundFactors{1, 2, 5};

std::int64_t upperBatch(const ObservedRuns& runs, const FairOdds& fair)
{
    return std::max(runs.batchesForShare(kP99Share), fair.batchesForShare(kP99Share));
}

// Tries 1, 2, 5, 10, 20, ... and takes the first width whose `bins` bins reach `upper`. For 137
// and 10 bins, 10 reaches only 100, so the width is 20 and evenEnds stops at 140 after 7 bins.
// `bins` must be at least 1, or the search would not end.
std::int64_t roundBinWidth(std::int64_t upper, int bins)
{
    for (std::int64_t power = 1;; power *= 10)
        for (const std::int64_t factor : kRoundFactors)
            if (factor * power * bins >= upper)
                return factor * power;
}

// Bin ends w, 2w, 3w, ... up to the first at or above `upper`.
std::vector<std::int64_t> evenEnds(std::int64_t upper, int bins)
{
    const std::int64_t width = roundBinWidth(upper, bins);
    std::vector<std::int64_t> ends{width};
    while (ends.back() < upper)
        ends.push_back(ends.back() + width);
    return ends;
}

// Bin ends on the 1-2-5 steps (1, 2, 5, 10, 20, ...), every step or every second, third, ...
// one: the finest that keeps within `bins`.
std::vector<std::int64_t> growingEnds(std::int64_t upper, int bins)
{
    std::vector<std::int64_t> steps;
    for (std::int64_t power = 1; steps.empty() || steps.back() < upper; power *= 10)
        for (const std::int64_t factor : kRoundFactors)
            if (steps.empty() || steps.back() < upper)
                steps.push_back(factor * power);
    // For `upper` 300 the steps run from 1 to 500, nine in all. With 4 bins allowed, stride 2
    // gives 2, 10, 50, 200 and the added 500, one too many; stride 3 gives 5, 50, 500. A stride
    // beyond the number of steps leaves just the last step, so the loop ends for any `bins` of 1
    // or more.
    for (std::size_t stride = 1;; ++stride) {
        std::vector<std::int64_t> ends;
        for (std::size_t k = stride - 1; k < steps.size(); k += stride)
            ends.push_back(steps[k]);
        if (ends.empty() || ends.back() < upper)
            ends.push_back(steps.back());
        if (static_cast<int>(ends.size()) <= bins)
            return ends;
    }
}

} // namespace

bool rangesDifferByOrdersOfMagnitude(const ObservedRuns& runs, const FairOdds& fair)
{
    if (runs.empty())
        return false;
    const std::int64_t zorvaneUpper = runs.batchesForShare(kP99Share);
    const std::int64_t fairUpper = fair.batchesForShare(kP99Share);
    return std::max(zorvaneUpper, fairUpper) >= kOrdersOfMagnitude * std::min(zorvaneUpper, fairUpper);
}

std::vector<HistogramBin> batchHistogram(const ObservedRuns& runs, const FairOdds& fair, int maxBins)
{
    std::vector<HistogramBin> bins;
    // Two is the least that holds one closed bin and the open one, and it keeps the maxBins - 1
    // below at 1 or more.
    if (runs.empty() || maxBins < 2)
        return bins;
    const std::int64_t upper = upperBatch(runs, fair);
    const std::vector<std::int64_t> ends = rangesDifferByOrdersOfMagnitude(runs, fair)
                                               ? growingEnds(upper, maxBins - 1)
                                               : evenEnds(upper, maxBins - 1);
    const auto total = static_cast<double>(runs.count());
    std::int64_t first = 1;
    for (const std::int64_t last : ends) {
        // Bins share no batch and leave no gap, as each starts one after the previous end, so the
        // differences add up to the count within the last end.
        const std::int64_t won = runs.runsWonWithin(last) - runs.runsWonWithin(first - 1);
        const double fairShare = fair.chanceWonWithin(static_cast<double>(last))
                                 - fair.chanceWonWithin(static_cast<double>(first - 1));
        bins.push_back({first, last, won, total * fairShare});
        first = last + 1;
    }
    const std::int64_t beyond = bins.back().lastBatch;
    const double fairBeyond = 1.0 - fair.chanceWonWithin(static_cast<double>(beyond));
    // In the open bin lastBatch merely repeats firstBatch and is no upper limit; readers must
    // check `open` first.
    bins.push_back(
        {beyond + 1, beyond + 1, runs.count() - runs.runsWonWithin(beyond), total * fairBeyond, true});
    return bins;
}

} // namespace zorvane
