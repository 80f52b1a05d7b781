#include "odds/odds_engine.h"

#include "odds/run_group.h"

#include <algorithm>
#include <stdexcept>

namespace zorvane {

OddsEngine::OddsEngine(const OddsRequest& request)
    : request_(request)
{
    if (const auto reason = refusalReason(request))
        throw std::invalid_argument(*reason);
    groupCount_ = (request.runs + kRunsPerGroup - 1) / kRunsPerGroup;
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
        const std::int64_t firstRun = group * kRunsPerGroup;
        const std::int64_t runs = std::min(kRunsPerGroup, request_.runs - firstRun);
        const auto clockStart = request_.start + static_cast<std::uint32_t>(group) * kGroupStride;
        groups_[static_cast<std::size_t>(group)] =
            runGroup(request_.totalPersonTimes, request_.personTimesPerBatch, clockStart, request_.machine,
                     runs, stop_, finishedRuns_);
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
    OddsOutcome outcome;
    outcome.batchesToWin.reserve(static_cast<std::size_t>(finishedRuns()));
    for (const auto& group : groups_) {
        outcome.batchesToWin.insert(outcome.batchesToWin.end(), group.begin(), group.end());
        outcome.groupSizes.push_back(static_cast<std::int64_t>(group.size()));
    }
    outcome.partial = static_cast<std::int64_t>(outcome.batchesToWin.size()) < request_.runs;
    return outcome;
}

} // namespace zorvane
