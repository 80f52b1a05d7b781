/*
 * Checks a request field by field and returns the text for the first rule it breaks, so a request
 * with several faults gets one reason.
 */
#include "odds/odds_request.h"

#include "simulation/simulator.h"

namespace zorvane {

std::optional<std::string> refusalReason(const OddsRequest& request)
{
    if (request.totalPersonTimes < 1 || request.personTimesPerBatch < 1)
        return std::string(kAutoBuyRefusedText);
    if (request.runs < 1 || request.runs > kMostRuns)
        return std::string(kRunsRefusedText);
    if (auto reason = machineRefusalReason(request.machine))
        return reason;
    if (request.budget && (*request.budget < 0 || *request.budget > kMostBudget))
        return std::string(kBudgetRefusedText);
    // Together the two tests bound both ends, so PauseSource can subtract the shortest from the
    // longest without wrapping below zero.
    if (request.pause.shortestPicoseconds > request.pause.longestPicoseconds
        || request.pause.longestPicoseconds > kMostPause)
        return std::string(kPauseRefusedText);
    return std::nullopt;
}

} // namespace zorvane
