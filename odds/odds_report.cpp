/*
 * Turns the raw runs into the figures to show. Estimates with an interval are taken first, while
 * the runs are still in group order; then the runs move into ObservedRuns, which sorts them, and
 * the comparison, common costs and histogram are drawn from there. The grid's machines get only a
 * cost ratio each. Without finished runs the observed estimates stay empty.
 */
#include "odds/odds_report.h"

#include <algorithm>

namespace zorvane {
namespace {

ChanceWithin chanceWithin(std::int64_t yuan, const OddsOutcome& outcome, const FairOdds& fair,
                          std::int32_t personTimesPerBatch)
{
    // Only whole batches can be bought, so the division drops the rest: 7088 yuan at M = 100 pays
    // for 70 batches, and 99 yuan for none.
    const std::int64_t batches = yuan / personTimesPerBatch;
    ChanceWithin chance{yuan, std::nullopt, fair.chanceWonWithin(static_cast<double>(batches))};
    // Each run counts as 1 or 0, so the mean over the runs is the share that won in time, with an
    // interval from the groups.
    if (!outcome.batchesToWin.empty())
        chance.zorvane = groupedEstimate(outcome.batchesToWin, outcome.groupSizes,
                                         [batches](std::int32_t run) { return run <= batches ? 1.0 : 0.0; });
    return chance;
}

} // namespace

OddsReport makeOddsReport(const OddsRequest& request, OddsOutcome outcome)
{
    const FairOdds fair(request.totalPersonTimes, request.personTimesPerBatch);
    const std::int32_t perBatch = request.personTimesPerBatch;
    std::optional<ZorvaneEstimates> estimates;
    if (!outcome.batchesToWin.empty()) {
        const Estimate meanBatches =
            groupedEstimate(outcome.batchesToWin, outcome.groupSizes,
                            [](std::int32_t run) { return static_cast<double>(run); });
        const Estimate meanYuan = meanBatches.scaled(perBatch);
        estimates = ZorvaneEstimates{meanYuan, meanBatches, meanYuan.scaled(1.0 / fair.meanYuan())};
    }
    // A stop can leave planned groups empty; they are not counted.
    const auto groups = static_cast<std::int64_t>(std::count_if(
        outcome.groupSizes.begin(), outcome.groupSizes.end(), [](std::int64_t size) { return size > 0; }));
    // Both chances must be taken before the runs are moved out of the outcome below, since they
    // need the runs in group order beside groupSizes.
    ChanceWithin withinFullPrice = chanceWithin(request.totalPersonTimes, outcome, fair, perBatch);
    std::optional<ChanceWithin> withinBudget;
    if (request.budget)
        withinBudget = chanceWithin(*request.budget, outcome, fair, perBatch);

    ObservedRuns runs(std::move(outcome.batchesToWin));
    OddsComparison comparison =
        compareOdds(runs, fair, perBatch, estimates ? std::optional(estimates->meanBatches) : std::nullopt);
    std::vector<CommonCost> commonCosts = mostCommonCosts(runs, fair, perBatch);
    std::vector<HistogramBin> histogram = batchHistogram(runs, fair, OddsReport::kHistogramBins);
    std::vector<MachineEstimate> grid;
    bool partial = outcome.partial;
    for (const MachineRuns& machine : outcome.grid) {
        MachineEstimate& estimate = grid.emplace_back(MachineEstimate{
            machine.machine, static_cast<std::int64_t>(machine.batchesToWin.size()), machine.partial, {}});
        // The factor turns batches into yuan and divides by the fair mean in one step: a mean of
        // 60 batches at M = 100 against a fair 7088 yuan gives 6000 / 7088, about 0.846.
        if (!machine.batchesToWin.empty())
            estimate.costRatio =
                groupedEstimate(machine.batchesToWin, machine.groupSizes, [](std::int32_t run) {
                    return static_cast<double>(run);
                }).scaled(perBatch / fair.meanYuan());
        partial = partial || machine.partial;
    }
    // The values must follow the order of OddsReport's fields, as they are matched by position.
    return {request,
            partial,
            groups,
            std::move(runs),
            fair,
            std::move(comparison),
            estimates,
            withinFullPrice,
            withinBudget,
            std::move(commonCosts),
            std::move(histogram),
            std::move(grid)};
}

} // namespace zorvane
