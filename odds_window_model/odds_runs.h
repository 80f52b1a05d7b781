#pragma once

#include "odds/odds_outcome.h"
#include "odds/odds_request.h"

#include <functional>
#include <memory>

namespace zorvane {

// Runs under way for an odds window. The window only looks at them from its own timer and never
// waits, so a front end whose runs go on elsewhere (in workers it hears from by messages) can
// give its own.
class OddsRuns {
public:
    virtual ~OddsRuns() = default;
    // Runs in progress end after their current batch.
    virtual void stop() = 0;
    virtual bool finished() const = 0;
    virtual std::int64_t finishedRuns() const = 0;
    // The grid's runs included, as in finishedRuns.
    virtual std::int64_t requestedRuns() const = 0;
    // Once finished; called once.
    virtual OddsOutcome outcome() = 0;
};

using OddsRunsStarter = std::function<std::unique_ptr<OddsRuns>(const OddsRequest&)>;

// The runs on this process's threads, through OddsEngine.
std::unique_ptr<OddsRuns> startEngineRuns(const OddsRequest& request);

} // namespace zorvane
