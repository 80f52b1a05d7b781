/*
 * Turns simulated runs, each held as the number of batches it took to win, into the estimates an
 * OddsReport sets beside the fair draw. makeOddsReport works out the cost ratios of the grid's
 * machines, then moves each kind's runs into kindFigures, which measures them before handing them
 * on to ObservedRuns. The difference between the kinds, the common costs and the histogram read
 * the finished KindFigures, so they are made before those are moved into the report. A kind
 * without a finished run passes through with its estimates absent.
 */
#include "odds/odds_report.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvane {
namespace {

// `perRun` turns a run's batch count into the quantity to average: the count itself for a mean, 1
// or 0 for a chance. Runs that are not independent go in with their group sizes, because an
// interval that took them as independent would not hold.
Estimate estimateOver(const KindRuns& runs, const std::function<double(std::int32_t)>& perRun)
{
    return runs.independentRuns ? independentEstimate(runs.batchesToWin, perRun)
                                : groupedEstimate(runs.batchesToWin, runs.groupSizes, perRun);
}

// An interval from few runs can reach past what the figure can be (a chance above 1, fewer
// batches than one); it is cut back to what can be.
Estimate within(Estimate estimate, double lowest, double highest)
{
    // The value itself is left alone: a chance with the interval 0.91 to 1.04 keeps its value and
    // gets 0.91 to 1.
    if (estimate.interval)
        estimate.interval = Interval{std::clamp(estimate.interval->low, lowest, highest),
                                     std::clamp(estimate.interval->high, lowest, highest)};
    return estimate;
}

Estimate meanBatchesOver(const KindRuns& runs)
{
    return within(estimateOver(runs, [](std::int32_t run) { return static_cast<double>(run); }), 1.0,
                  std::numeric_limits<double>::infinity());
}

ChanceWithin chanceWithin(std::int64_t yuan, const KindRuns& runs, const FairOdds& fair,
                          std::int32_t personTimesPerBatch)
{
    // A person-time costs one yuan and a batch is bought whole, so the division drops the
    // remainder: 7088 yuan at 100 a batch pay for 70 batches, and a win in batch 71 comes too
    // late.
    const std::int64_t batches = yuan / personTimesPerBatch;
    ChanceWithin chance{yuan, std::nullopt, fair.chanceWonWithin(static_cast<double>(batches))};
    // Each run counts as 1 or 0, so the mean is the share of runs that won in time. Without runs
    // there is nothing to average, and the fair chance stands alone.
    if (!runs.batchesToWin.empty())
        chance.zorvane = within(
            estimateOver(runs, [batches](std::int32_t run) { return run <= batches ? 1.0 : 0.0; }), 0.0, 1.0);
    return chance;
}

KindFigures kindFigures(const OddsRequest& request, const FairOdds& fair, KindRuns runs)
{
    const std::int32_t perBatch = request.personTimesPerBatch;
    std::optional<ZorvaneEstimates> estimates;
    if (!runs.batchesToWin.empty()) {
        const Estimate meanBatches = meanBatchesOver(runs);
        // A mean of 30 batches of 100 is 3000 yuan; against a fair mean of 4000 yuan the cost
        // ratio is 0.75.
        const Estimate meanYuan = meanBatches.scaled(perBatch);
        estimates = ZorvaneEstimates{meanYuan, meanBatches, meanYuan.scaled(1.0 / fair.meanYuan())};
    }
    const auto groups =
        runs.independentRuns
            ? static_cast<std::int64_t>(runs.batchesToWin.size())
            : static_cast<std::int64_t>(std::count_if(runs.groupSizes.begin(), runs.groupSizes.end(),
                                                      [](std::int64_t size) { return size > 0; }));
    ChanceWithin withinFullPrice = chanceWithin(request.totalPersonTimes, runs, fair, perBatch);
    std::optional<ChanceWithin> withinBudget;
    if (request.budget)
        withinBudget = chanceWithin(*request.budget, runs, fair, perBatch);
    // This empties `runs.batchesToWin`, so the estimates, the group count and both chances have to
    // be taken above; `runs.partial` is not touched by the move and can still be read below.
    ObservedRuns observed(std::move(runs.batchesToWin));
    OddsComparison comparison = compareOdds(observed, fair, perBatch,
                                            estimates ? std::optional(estimates->meanBatches) : std::nullopt);
    return {std::move(observed), groups,       std::move(comparison), estimates,
            withinFullPrice,     withinBudget, runs.partial};
}

std::optional<Estimate> costRatioOver(const KindRuns& runs, double yuanPerBatchOverFair)
{
    if (runs.batchesToWin.empty())
        return std::nullopt;
    return meanBatchesOver(runs).scaled(yuanPerBatchOverFair);
}

// Independent estimates, each with its 95 % half-width h; the difference's half-width is taken as
// sqrt(h1^2 + h2^2), exact for normal means and close for Student's t with many degrees of freedom.
std::optional<Estimate> difference(const std::optional<ZorvaneEstimates>& first,
                                   const std::optional<ZorvaneEstimates>& second)
{
    if (!first || !second || !first->costRatio.interval || !second->costRatio.interval)
        return std::nullopt;
    const Estimate& a = first->costRatio;
    const Estimate& b = second->costRatio;
    // The half-widths are recovered from the intervals: 1.10 ± 0.03 less 1.00 ± 0.04 gives 0.10 ±
    // 0.05, that is 0.05 to 0.15, which leaves out 0.
    const double halfA = (a.interval->high - a.interval->low) / 2;
    const double halfB = (b.interval->high - b.interval->low) / 2;
    const double value = a.value - b.value;
    const double half = std::sqrt(halfA * halfA + halfB * halfB);
    return Estimate{value, Interval{value - half, value + half}};
}

} // namespace

OddsReport makeOddsReport(const OddsRequest& request, OddsOutcome outcome)
{
    const FairOdds fair(request.totalPersonTimes, request.personTimesPerBatch);
    // Takes a mean in batches straight to a cost ratio: 100 yuan a batch over a fair mean of 4000
    // is 0.025, and 30 batches then give 0.75, as in kindFigures.
    const double yuanPerBatchOverFair = request.personTimesPerBatch / fair.meanYuan();
    std::vector<MachineEstimate> grid;
    bool partial = outcome.afterAWin.partial || outcome.firstRun.partial;
    for (const MachineRuns& machine : outcome.grid) {
        grid.push_back({machine.machine, static_cast<std::int64_t>(machine.afterAWin.batchesToWin.size()),
                        machine.afterAWin.partial || machine.firstRun.partial,
                        costRatioOver(machine.afterAWin, yuanPerBatchOverFair),
                        static_cast<std::int64_t>(machine.firstRun.batchesToWin.size()),
                        costRatioOver(machine.firstRun, yuanPerBatchOverFair)});
        partial = partial || grid.back().partial;
    }
    KindFigures afterAWin = kindFigures(request, fair, std::move(outcome.afterAWin));
    KindFigures firstRun = kindFigures(request, fair, std::move(outcome.firstRun));
    // The order sets the sign: a positive value means that the first run costs more than a run
    // after a win.
    std::optional<Estimate> kindsDifference = difference(firstRun.estimates, afterAWin.estimates);
    std::vector<CommonCost> commonCosts = mostCommonCosts(afterAWin.runs, fair, request.personTimesPerBatch);
    std::vector<HistogramBin> histogram = batchHistogram(afterAWin.runs, fair, OddsReport::kHistogramBins);
    return {request,
            partial,
            fair,
            std::move(afterAWin),
            std::move(firstRun),
            kindsDifference,
            std::move(commonCosts),
            std::move(histogram),
            std::move(grid)};
}

} // namespace zorvane
