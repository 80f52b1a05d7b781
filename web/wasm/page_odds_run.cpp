#include "web/wasm/page_odds_run.h"

#include "web/wasm/page_odds_request.h"

#include <utility>

namespace zorvane::web {

PageOddsRun::PageOddsRun(std::shared_ptr<PageRunState> state, emscripten::val page)
    : state_(std::move(state))
    , page_(std::move(page))
{
    page_.call<void>("startWorkers", groupsRequestValue(state_->plan.request()),
                     static_cast<double>(state_->plan.groupCount()));
}

void PageOddsRun::stop()
{
    if (state_->stopped)
        return;
    state_->stopped = true;
    page_.call<void>("stopWorkers");
}

bool PageOddsRun::finished() const
{
    return state_->stopped || state_->receivedGroups == state_->plan.groupCount();
}

std::int64_t PageOddsRun::finishedRuns() const
{
    return state_->finishedRuns;
}

OddsOutcome PageOddsRun::outcome()
{
    return state_->plan.outcome(state_->groups);
}

} // namespace zorvane::web
