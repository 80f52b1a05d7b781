#include "odds/odds_plan.h"

#include "odds/machine_grid.h"
#include "odds/run_group.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace zorvane {

namespace {

std::int64_t groupsOf(std::int64_t runs, std::int64_t runsPerGroup)
{
    return (runs + runsPerGroup - 1) / runsPerGroup;
}

} // namespace

OddsPlan::OddsPlan(const OddsRequest& request)
    : request_(request)
{
    if (const auto reason = refusalReason(request))
        throw std::invalid_argument(*reason);
    jobs_.push_back({request.machine, request.runs, kRunsPerGroup, 0});
    for (const Machine& machine : gridMachines(request))
        jobs_.push_back({machine, gridRuns(request), kGridRunsPerGroup, 0});
    for (Job& job : jobs_) {
        job.firstGroup = groupCount_;
        groupCount_ += groupsOf(job.runs, job.runsPerGroup);
        requestedRuns_ += job.runs;
    }
}

const OddsPlan::Job& OddsPlan::jobOf(std::int64_t group) const
{
    return *std::prev(std::upper_bound(jobs_.begin(), jobs_.end(), group,
                                       [](std::int64_t g, const Job& j) { return g < j.firstGroup; }));
}

OddsPlan::GroupPlace OddsPlan::groupPlace(std::int64_t group) const
{
    const Job& job = jobOf(group);
    const std::int64_t firstRun = (group - job.firstGroup) * job.runsPerGroup;
    return {static_cast<std::size_t>(&job - jobs_.data()), firstRun,
            std::min(job.runsPerGroup, job.runs - firstRun)};
}

std::vector<std::int32_t> OddsPlan::runGroup(std::int64_t group, const std::atomic<bool>& stop,
                                             std::atomic<std::int64_t>& finishedRuns) const
{
    const Job& job = jobOf(group);
    const std::int64_t local = group - job.firstGroup;
    const std::int64_t runs = std::min(job.runsPerGroup, job.runs - local * job.runsPerGroup);
    const auto clockStart = request_.start + static_cast<std::uint32_t>(local) * kGroupStride;
    return zorvane::runGroup(request_.totalPersonTimes, request_.personTimesPerBatch, clockStart, job.machine,
                             runs, stop, finishedRuns);
}

OddsOutcome OddsPlan::outcome(const std::vector<std::vector<std::int32_t>>& groups) const
{
    std::vector<MachineRuns> machines;
    for (const Job& job : jobs_) {
        MachineRuns& runs = machines.emplace_back();
        runs.machine = job.machine;
        const std::int64_t end = std::min<std::int64_t>(job.firstGroup + groupsOf(job.runs, job.runsPerGroup),
                                                        static_cast<std::int64_t>(groups.size()));
        for (std::int64_t group = job.firstGroup; group < end; ++group) {
            const auto& batches = groups[static_cast<std::size_t>(group)];
            runs.batchesToWin.insert(runs.batchesToWin.end(), batches.begin(), batches.end());
            runs.groupSizes.push_back(static_cast<std::int64_t>(batches.size()));
        }
        runs.partial = static_cast<std::int64_t>(runs.batchesToWin.size()) < job.runs;
    }
    OddsOutcome outcome;
    static_cast<MachineRuns&>(outcome) = std::move(machines.front());
    outcome.grid.assign(std::make_move_iterator(machines.begin() + 1),
                        std::make_move_iterator(machines.end()));
    return outcome;
}

} // namespace zorvane
