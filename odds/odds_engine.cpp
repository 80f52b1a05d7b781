/*
 * Workers take group numbers from a shared atomic counter and write each group's runs into its own
 * slot, so the slots need no lock and keep the planned order. Results are read only after the
 * workers are joined, which wait() does before the plan joins the groups.
 */
#include "odds/odds_engine.h"

#include <algorithm>

namespace zorvane {

OddsEngine::OddsEngine(const OddsRequest& request)
    : plan_(request)
    , groups_(static_cast<std::size_t>(plan_.groupCount()))
{
    const auto threads = static_cast<int>(std::clamp<std::int64_t>(request.threads, 1, plan_.groupCount()));
    // Set before the first thread starts, or a worker that ends early would take the count below
    // zero.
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
    for (std::int64_t group = nextGroup_++;
         group < plan_.groupCount() && !stop_.load(std::memory_order_relaxed); group = nextGroup_++)
        groups_[static_cast<std::size_t>(group)] = plan_.runGroup(group, stop_, finishedRuns_);
    // The release pairs with the acquire in finished(), so a caller that sees 0 also sees the
    // groups' results.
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
    return plan_.outcome(groups_);
}

} // namespace zorvane
