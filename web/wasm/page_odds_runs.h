#pragma once

#include "odds_window_model/odds_runs.h"
#include "web/wasm/page_run_store.h"

#include <emscripten/val.h>

#include <memory>

namespace zorvane::web {

// The runs of one request on the page's Web Workers: the page's startWorkers(request, groups,
// taskStarts, workers) hands the groups out to that many workers, a task at a time (the groups
// from one start to the next), calls back with their runs and gives the workers' number;
// stopWorkers(number) ends those workers at once, so a stop keeps the groups already back and
// loses those under way. The workers end with the run, however it ends.
class PageOddsRuns final : public OddsRuns {
public:
    PageOddsRuns(std::shared_ptr<PageRunStore> store, emscripten::val page, int workers);
    ~PageOddsRuns() override;
    PageOddsRuns(const PageOddsRuns&) = delete;
    PageOddsRuns& operator=(const PageOddsRuns&) = delete;

    void stop() override;
    bool finished() const override;
    std::int64_t finishedRuns() const override;
    std::int64_t requestedRuns() const override;
    OddsOutcome outcome() override;

private:
    std::shared_ptr<PageRunStore> store_;
    emscripten::val page_;
    double workers_;
};

} // namespace zorvane::web
