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

// The cost on one machine of the grid, over the fair cost, for both kinds of run.
struct MachineEstimate {
    Machine machine;
    std::int64_t runs; // finished after a win
    bool partial;
    std::optional<Estimate> costRatio; // after a win; absent when no run has finished
    std::int64_t firstRunRuns; // finished
    std::optional<Estimate> firstRunCostRatio;
};

// Zorvane's figures for one kind of run.
struct KindFigures {
    ObservedRuns runs;
    // Independent groups of runs that finished at least one run (for first runs, the runs
    // themselves); an interval needs two.
    std::int64_t groups;
    OddsComparison comparison;
    std::optional<ZorvaneEstimates> estimates;
    // Within N yuan, the full price of the goods.
    ChanceWithin withinFullPrice;
    std::optional<ChanceWithin> withinBudget;
    // Stopped before every requested run of this kind had finished on the request's machine.
    bool partial;
};

// Everything shown about one request: Zorvane's draws, as runs after a win and as first runs,
// beside the fair draw.
struct OddsReport {
    static constexpr int kHistogramBins = 12;

    OddsRequest request;
    // Stopped before every requested run had finished, on the request's machine or the grid's.
    bool partial;
    FairOdds fair;
    KindFigures afterAWin;
    KindFigures firstRun;
    // The first run's cost ratio less the run after a win's, with its interval; absent until both
    // have an interval. Where it leaves out 0 the kind of run matters beyond sampling error.
    std::optional<Estimate> kindsDifference;
    // Of the runs after a win.
    std::vector<CommonCost> commonCosts;
    std::vector<HistogramBin> histogram;
    // Where the machine matters: the machines of the grid, in their order.
    std::vector<MachineEstimate> grid;

    const KindFigures& of(RunKind kind) const { return kind == RunKind::AfterAWin ? afterAWin : firstRun; }
    // Whether the two kinds cost differently beyond sampling error.
    bool kindsDiffer() const { return kindsDifference && kindsDifference->excludes(0.0); }
};

// Requires a request without a refusalReason.
OddsReport makeOddsReport(const OddsRequest& request, OddsOutcome outcome);

} // namespace zorvane
