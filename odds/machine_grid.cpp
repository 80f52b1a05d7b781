/*
 * Decides whether a request needs other machines, crosses the grid's ticks with its batch times,
 * and sets the runs for each.
 */
#include "odds/machine_grid.h"

#include "odds/odds_plan.h"

#include <algorithm>

namespace zorvane {

bool machineMatters(const OddsRequest& request)
{
    // When M reaches N the first batch buys every number and wins, so the clock cannot change the
    // cost.
    return request.personTimesPerBatch < kMachineMattersBelow
           && request.personTimesPerBatch < request.totalPersonTimes;
}

std::vector<Machine> gridMachines(const OddsRequest& request)
{
    std::vector<Machine> machines;
    if (!machineMatters(request))
        return machines;
    for (const std::uint64_t tick : kGridTicks)
        for (const std::uint64_t batch : kGridBatchTimes)
            machines.push_back({tick, request.machine.purchasePicoseconds, batch});
    return machines;
}

std::int64_t gridRuns(const OddsRequest& request)
{
    constexpr std::int64_t kLeast = 10 * OddsPlan::kGridRunsPerGroup;
    return std::max(request.runs / 8, kLeast);
}

} // namespace zorvane
