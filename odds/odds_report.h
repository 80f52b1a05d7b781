#pragma once

#include "odds/batch_histogram.h"
#include "odds/common_costs.h"
#include "odds/fair_odds.h"
#include "odds/grouped_estimate.h"
#include "odds/observed_runs.h"
#include "odds/odds_comparison.h"
#include "odds/odds_outcome.h"
#include "odds/odds_request.h"

#include <optional>
#include <vector>

namespace zorvane {

// The chance of having won within so many yuan, for both draws.
struct ChanceWithin {
    std::int64_t yuan;
    std::optional<Estimate> zorvane; // absent when no run has finished
    double fair;
};

// Zorvane's figures that come with an interval; all absent when no run has finished.
struct ZorvaneEstimates {
    Estimate meanYuan;
    Estimate meanBatches;
    // Zorvane's mean cost over the fair mean cost.
    Estimate costRatio;
};

// The cost on one machine of the grid, over the fair cost.
struct MachineEstimate {
    Machine machine;
    std::int64_t runs; // finished
    bool partial;
    std::optional<Estimate> costRatio; // absent when no run has finished
};

// Everything shown about one request: Zorvane's draws beside the fair draw.
struct OddsReport {
    static constexpr int kHistogramBins = 12;

    OddsRequest request;
    // Stopped before every requested run had finished, on the request's machine or the grid's.
    bool partial;
    // Groups of runs that finished at least one run; an interval needs two.
    std::int64_t groups;
    ObservedRuns runs;
    FairOdds fair;
    OddsComparison comparison;
    std::optional<ZorvaneEstimates> estimates;
    // Within N yuan, the full price of the goods.
    ChanceWithin withinFullPrice;
    std::optional<ChanceWithin> withinBudget;
    std::vector<CommonCost> commonCosts;
    std::vector<HistogramBin> histogram;
    // Where the machine matters: the machines of the grid, in their order.
    std::vector<MachineEstimate> grid;
};

// Requires a request without a refusalReason.
OddsReport makeOddsReport(const OddsRequest& request, OddsOutcome outcome);

} // namespace zorvane
