#pragma once

#include "odds/batch_histogram.h"
#include "odds/fair_odds.h"
#include "odds/observed_runs.h"
#include "odds/odds_comparison.h"
#include "odds/odds_engine.h"
#include "odds/odds_request.h"

#include <vector>

namespace zorvane {

// Everything shown about one request: the window's draws beside the fair draw.
struct OddsReport {
    static constexpr int kHistogramBins = 12;

    OddsRequest request;
    bool partial;
    ObservedRuns runs;
    FairOdds fair;
    OddsComparison comparison;
    std::vector<HistogramBin> histogram;
};

// Requires a request without a refusalReason.
OddsReport makeOddsReport(const OddsRequest& request, OddsOutcome outcome);

} // namespace zorvane
