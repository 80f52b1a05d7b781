#include "odds_window_model/odds_run.h"

#include "odds/odds_engine.h"

namespace zorvane {
namespace {

class EngineRun final : public OddsRun {
public:
    explicit EngineRun(const OddsRequest& request)
        : engine_(request)
    {
    }

    void stop() override { engine_.stop(); }
    bool finished() const override { return engine_.finished(); }
    std::int64_t finishedRuns() const override { return engine_.finishedRuns(); }
    std::int64_t requestedRuns() const override { return engine_.requestedRuns(); }
    // The workers have left their loops once finished() says so: the join does not wait on runs.
    OddsOutcome outcome() override { return engine_.wait(); }

private:
    OddsEngine engine_;
};

} // namespace

std::unique_ptr<OddsRun> startEngineRun(const OddsRequest& request)
{
    return std::make_unique<EngineRun>(request);
}

} // namespace zorvane
