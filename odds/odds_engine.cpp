#include "odds/odds_engine.h"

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

OddsEngine::OddsEngine(const OddsRequest& request)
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
    groups_.resize(static_cast<std::size_t>(groupCount_));
    const auto threads = static_cast<int>(std::clamp<std::int64_t>(request.threads, 1, groupCount_));
    busyWorkers_ = threads;
    for (int i = 0; i < threads; ++i)
        workers_.emplace_back([this] { work(); });
}

OddsEngine::~OddsEngine()
{
    stop();
    for (std::thread& worker : workers_)
        if (worker.joinable())
            worker.join();
}

void OddsEngine::work()
{
    for (std::int64_t group = nextGroup_++; group < groupCount_ && !stop_.load(std::memory_order_relaxed);
         group = nextGroup_++) {
        const Job& job =
            *std::prev(std::upper_bound(jobs_.begin(), jobs_.end(), group,
                                        [](std::int64_t g, const Job& j) { return g < j.firstGroup; }));
        const std::int64_t local = group - job.firstGroup;
        const std::int64_t runs = std::min(job.runsPerGroup, job.runs - local * job.runsPerGroup);
        const auto clockStart = request_.start + static_cast<std::uint32_t>(local) * kGroupStride;
        groups_[static_cast<std::size_t>(group)] =
            runGroup(request_.totalPersonTimes, request_.personTimesPerBatch, clockStart, job.machine, runs,
                     stop_, finishedRuns_);
    }
    busyWorkers_.fetch_sub(1, std::memory_order_release);
}

void OddsEngine::stop()
{
    stop_.store(true, std::memory_order_relaxed);
}

bool OddsEngine::finished() const
{
    return busyWorkers_.load(std::memory_order_acquire) == 0;
}

std::int64_t OddsEngine::finishedRuns() const
{
    return finishedRuns_.load(std::memory_order_relaxed);
}

OddsOutcome OddsEngine::wait()
{
    for (std::thread& worker : workers_)
        if (worker.joinable())
            worker.join();
    std::vector<MachineRuns> machines;
    for (const Job& job : jobs_) {
        MachineRuns& runs = machines.emplace_back();
        runs.machine = job.machine;
        for (std::int64_t group = job.firstGroup;
             group < job.firstGroup + groupsOf(job.runs, job.runsPerGroup); ++group) {
            const auto& batches = groups_[static_cast<std::size_t>(group)];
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
