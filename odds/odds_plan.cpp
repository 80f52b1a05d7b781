/*
 * Lays a request out as jobs, two kinds of run for each machine, and gives each job a contiguous
 * range of group indices. runGroup maps an index back to its job and derives the group's clock
 * place and pause seed from it; outcome then joins the groups job by job, and outcomeOf gathers
 * the jobs into machines. Nothing in the plan changes after construction, so threads can share it.
 */
#include "odds/odds_plan.h"

#include "odds/machine_grid.h"
#include "odds/run_group.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace zorvane {

namespace {

// Rounds up, so that a short last group counts: 250 runs by 100 make 3 groups.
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
    std::vector<Machine> machines{request.machine};
    const std::vector<Machine> grid = gridMachines(request);
    machines.insert(machines.end(), grid.begin(), grid.end());
    // The position in this list becomes machineIndex, so the request's own machine must stay
    // first.
    for (std::size_t i = 0; i < machines.size(); ++i) {
        const bool onGrid = i > 0;
        const std::int64_t runs = onGrid ? gridRuns(request) : request.runs;
        const std::int64_t perGroup = onGrid ? kGridRunsPerGroup : kRunsPerGroup;
        for (const RunKind kind : {RunKind::AfterAWin, RunKind::FirstRun})
            jobs_.push_back({machines[i], kind, static_cast<std::int64_t>(i), runs, perGroup, 0});
    }
    // With 250 runs and no grid, the jobs start at groups 0 and 3, groupCount_ ends at 6 and
    // requestedRuns_ at 500, as both kinds count.
    for (Job& job : jobs_) {
        job.firstGroup = groupCount_;
        groupCount_ += groupsOf(job.runs, job.runsPerGroup);
        requestedRuns_ += job.runs;
    }
}

std::uint64_t OddsPlan::pauseSeed(std::uint32_t start, std::int64_t machineIndex, std::int64_t group)
{
    // The three parts stay apart while machineIndex is below 256 and group below 2^24; beyond that
    // they overlap and two groups could share a seed.
    return (static_cast<std::uint64_t>(start) << 32) ^ (static_cast<std::uint64_t>(machineIndex) << 24)
           ^ static_cast<std::uint64_t>(group);
}

const OddsPlan::Job& OddsPlan::jobOf(std::int64_t group) const
{
    // The job wanted is the one before the first that starts after the group. The first job starts
    // at 0, so there is one before for any group from 0 up.
    return *std::prev(std::upper_bound(jobs_.begin(), jobs_.end(), group,
                                       [](std::int64_t g, const Job& j) { return g < j.firstGroup; }));
}

OddsPlan::GroupPlace OddsPlan::groupPlace(std::int64_t group) const
{
    const Job& job = jobOf(group);
    const std::int64_t firstRun = (group - job.firstGroup) * job.runsPerGroup;
    // jobOf returns a reference into jobs_, so the address gives the index. The last group takes
    // what remains: 50 of 250 runs.
    return {static_cast<std::size_t>(&job - jobs_.data()), firstRun,
            std::min(job.runsPerGroup, job.runs - firstRun)};
}

std::vector<std::int32_t> OddsPlan::runGroup(std::int64_t group, const std::atomic<bool>& stop,
                                             std::atomic<std::int64_t>& finishedRuns) const
{
    const Job& job = jobOf(group);
    const std::int64_t local = group - job.firstGroup;
    const std::int64_t firstRun = local * job.runsPerGroup;
    const std::int64_t runs = std::min(job.runsPerGroup, job.runs - firstRun);
    const std::int32_t n = request_.totalPersonTimes;
    const std::int32_t m = request_.personTimesPerBatch;
    // First runs use up one place each, so their offset counts runs; a group after a win uses one
    // place in all, so its offset below counts groups.
    if (job.kind == RunKind::FirstRun)
        return runFirstRuns(n, m, request_.start,
                            placesFrom(job.machineIndex) + static_cast<std::uint64_t>(firstRun), job.machine,
                            runs, stop, finishedRuns);
    // Unsigned arithmetic wraps modulo 2^32: from start 0 on the request's machine, group 1 opens
    // at 2654435769 and group 2 at 1013904242.
    const ClockPlace opened{
        request_.start + static_cast<std::uint32_t>(placesFrom(job.machineIndex) + local) * kGroupStride, 0};
    return runAfterWins(n, m, opened, job.machine, request_.pause,
                        pauseSeed(request_.start, job.machineIndex, local), runs, stop, finishedRuns);
}

OddsOutcome OddsPlan::outcome(const std::vector<std::vector<std::int32_t>>& groups) const
{
    std::vector<KindRuns> joined(jobs_.size());
    for (std::size_t j = 0; j < jobs_.size(); ++j) {
        const Job& job = jobs_[j];
        // `groups` may be shorter than the plan; the groups it lacks add neither runs nor sizes.
        const std::int64_t end = std::min<std::int64_t>(job.firstGroup + groupsOf(job.runs, job.runsPerGroup),
                                                        static_cast<std::int64_t>(groups.size()));
        for (std::int64_t group = job.firstGroup; group < end; ++group) {
            const auto& batches = groups[static_cast<std::size_t>(group)];
            joined[j].batchesToWin.insert(joined[j].batchesToWin.end(), batches.begin(), batches.end());
            // An empty group still adds a size of 0. The sizes cut batchesToWin into its groups,
            // so both must grow in the same order.
            joined[j].groupSizes.push_back(static_cast<std::int64_t>(batches.size()));
        }
    }
    return outcomeOf(std::move(joined));
}

OddsOutcome OddsPlan::outcomeOf(std::vector<KindRuns> jobs) const
{
    std::vector<MachineRuns> machines;
    for (std::size_t j = 0; j < jobs_.size(); ++j) {
        const Job& job = jobs_[j];
        // Holds only at a machine's first job; at its second the list is already one longer. This
        // relies on the constructor keeping a machine's jobs together and in index order.
        if (job.machineIndex == static_cast<std::int64_t>(machines.size()))
            machines.emplace_back().machine = job.machine;
        KindRuns& runs = machines.back().of(job.kind);
        runs = std::move(jobs[j]);
        // Set after the move, which overwrites both flags with the caller's.
        runs.independentRuns = job.kind == RunKind::FirstRun;
        runs.partial = static_cast<std::int64_t>(runs.batchesToWin.size()) < job.runs;
    }
    OddsOutcome outcome;
    // Moves the first machine into the outcome's base part; the rest become the grid, which is
    // empty when there is only one.
    static_cast<MachineRuns&>(outcome) = std::move(machines.front());
    outcome.grid.assign(std::make_move_iterator(machines.begin() + 1),
                        std::make_move_iterator(machines.end()));
    return outcome;
}

} // namespace zorvane
