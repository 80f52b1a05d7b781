#pragma once

#include "odds/odds_plan.h"
#include "odds_window_model/odds_run.h"

#include <emscripten/val.h>

#include <memory>
#include <vector>

namespace zorvane::web {

// The groups of a run as the page's workers hand them back. The page keeps the state while the
// session keeps the run, so a group arriving after the run has ended is dropped.
struct PageRunState {
    explicit PageRunState(const OddsRequest& request)
        : plan(request)
        , groups(static_cast<std::size_t>(plan.groupCount()))
    {
    }

    OddsPlan plan;
    std::vector<std::vector<std::int32_t>> groups;
    std::int64_t receivedGroups = 0;
    std::int64_t finishedRuns = 0;
    bool stopped = false;
};

// The runs of one request on the page's Web Workers: the page's startWorkers(request, groups)
// hands the groups out, calls back with each one's runs and gives the workers' number;
// stopWorkers(number) ends those workers at once, so a stop keeps the groups already back and
// loses those under way. The workers end with the run, however it ends.
class PageOddsRun final : public OddsRun {
public:
    PageOddsRun(std::shared_ptr<PageRunState> state, emscripten::val page);
    ~PageOddsRun() override;
    PageOddsRun(const PageOddsRun&) = delete;
    PageOddsRun& operator=(const PageOddsRun&) = delete;

    void stop() override;
    bool finished() const override;
    std::int64_t finishedRuns() const override;
    std::int64_t requestedRuns() const override;
    OddsOutcome outcome() override;

private:
    std::shared_ptr<PageRunState> state_;
    emscripten::val page_;
    double workers_;
};

} // namespace zorvane::web
