/*
 * Runs one request on the page's workers: construction starts them and keeps the number the page
 * gives, and stop and the destructor hand that number back to end them. Results and counts come
 * from the shared store.
 */
#include "web/wasm/page_odds_run.h"

#include "web/wasm/page_odds_request.h"

#include <utility>

namespace zorvane::web {

PageOddsRun::PageOddsRun(std::shared_ptr<PageRunStore> store, emscripten::val page, int workers)
    : store_(std::move(store))
    , page_(std::move(page))
    , workers_(0)
{
    workers_ = page_.call<double>("startWorkers", groupsRequestValue(store_->plan().request()),
                                  static_cast<double>(store_->plan().groupCount()), workers);
}

PageOddsRun::~PageOddsRun()
{
    // This also runs after stop, so the page can receive the same number twice.
    page_.call<void>("stopWorkers", workers_);
}

void PageOddsRun::stop()
{
    if (store_->stopped())
        return;
    store_->stop();
    page_.call<void>("stopWorkers", workers_);
}

bool PageOddsRun::finished() const
{
    return store_->stopped() || store_->complete();
}

std::int64_t PageOddsRun::finishedRuns() const
{
    return store_->finishedRuns();
}

std::int64_t PageOddsRun::requestedRuns() const
{
    return store_->plan().requestedRuns();
}

OddsOutcome PageOddsRun::outcome()
{
    return store_->takeOutcome();
}

} // namespace zorvane::web
