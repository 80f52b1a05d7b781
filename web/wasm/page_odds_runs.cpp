#include "web/wasm/page_odds_runs.h"

#include "web/wasm/page_odds_request.h"

#include <algorithm>
#include <utility>

namespace zorvane::web {

namespace {

// A message for each group of ten runs would cost the workers' heaps more than the runs, and one
// for too many would lose them all at 停止 and leave workers idle.
constexpr std::int64_t kMostRunsPerTask = 1000;
constexpr std::int64_t kTasksPerWorker = 8;

// The first group of each worker's task: consecutive groups of one job, together up to
// kMostRunsPerTask runs, fewer where there are not enough for every worker.
emscripten::val taskStarts(const OddsPlan& plan, int workers)
{
    const std::int64_t runsPerTask = std::clamp<std::int64_t>(
        plan.requestedRuns() / (std::max(1, workers) * kTasksPerWorker), 1, kMostRunsPerTask);
    emscripten::val starts = emscripten::val::array();
    std::int64_t runs = 0;
    std::size_t job = plan.jobCount();
    for (std::int64_t group = 0; group < plan.groupCount(); ++group) {
        const OddsPlan::GroupPlace place = plan.groupPlace(group);
        if (place.job != job || runs + place.runs > runsPerTask) {
            starts.call<void>("push", static_cast<double>(group));
            runs = 0;
            job = place.job;
        }
        runs += place.runs;
    }
    return starts;
}

} // namespace

PageOddsRuns::PageOddsRuns(std::shared_ptr<PageRunStore> store, emscripten::val page, int workers)
    : store_(std::move(store))
    , page_(std::move(page))
    , workers_(0)
{
    workers_ = page_.call<double>("startWorkers", groupsRequestValue(store_->plan().request()),
                                  static_cast<double>(store_->plan().groupCount()),
                                  taskStarts(store_->plan(), workers), workers);
}

PageOddsRuns::~PageOddsRuns()
{
    page_.call<void>("stopWorkers", workers_);
}

void PageOddsRuns::stop()
{
    if (store_->stopped())
        return;
    store_->stop();
    page_.call<void>("stopWorkers", workers_);
}

bool PageOddsRuns::finished() const
{
    return store_->stopped() || store_->complete();
}

std::int64_t PageOddsRuns::finishedRuns() const
{
    return store_->finishedRuns();
}

std::int64_t PageOddsRuns::requestedRuns() const
{
    return store_->plan().requestedRuns();
}

OddsOutcome PageOddsRuns::outcome()
{
    return store_->takeOutcome();
}

} // namespace zorvane::web
