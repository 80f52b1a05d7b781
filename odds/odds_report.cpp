#include "odds/odds_report.h"

namespace zorvane {

OddsReport makeOddsReport(const OddsRequest& request, OddsOutcome outcome)
{
    ObservedRuns runs(std::move(outcome.batchesToWin));
    const FairOdds fair(request.totalPersonTimes, request.personTimesPerBatch);
    OddsComparison comparison = compareOdds(runs, fair, request.personTimesPerBatch);
    std::vector<HistogramBin> histogram = batchHistogram(runs, fair, OddsReport::kHistogramBins);
    return {request, outcome.partial, std::move(runs), fair, std::move(comparison), std::move(histogram)};
}

} // namespace zorvane
