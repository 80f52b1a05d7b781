/*
 * Starts the page's workers on construction and ends them on stop or destruction. Progress is read
 * from the shared PageRunState, which PageOddsWindow::groupFinished fills in between.
 */
#include "web/wasm/page_odds_run.h"

#include "web/wasm/page_odds_request.h"

#include <utility>

namespace zorvane::web {

PageOddsRun::PageOddsRun(std::shared_ptr<PageRunState> state, emscripten::val page)
    : state_(std::move(state))
    , page_(std::move(page))
    , workers_(0)
{
    workers_ = page_.call<double>("startWorkers", groupsRequestValue(state_->plan.request()),
                                  static_cast<double>(state_->plan.groupCount()));
}

// After a stop this sends the same number a second time, so the page's stopWorkers must accept
// workers already ended.
PageOddsRun::~PageOddsRun()
{
    page_.call<void>("stopWorkers", workers_);
}

void PageOddsRun::stop()
{
    if (state_->stopped)
        return;
    state_->stopped = true;
    page_.call<void>("stopWorkers", workers_);
}

bool PageOddsRun::finished() const
{
    // With 8 groups, the eighth one received finishes the run; a stop finishes it at any count.
    return state_->stopped || state_->receivedGroups == state_->plan.groupCount();
}

std::int64_t PageOddsRun::finishedRuns() const
{
    return state_->finishedRuns;
}

std::int64_t PageOddsRun::requestedRuns() const
{
    return state_->plan.requestedRuns();
}

OddsOutcome PageOddsRun::outcome()
{
    // After a stop, groups that never came back are still empty vectors in their places.
    return state_->plan.outcome(state_->groups);
}

} // namespace zorvane::web
