#include "odds_window_model/odds_runs.h"

#include "odds/odds_engine.h"

namespace zorvane {
namespace {

class EngineRuns final : public OddsRuns {
public:
    explicit EngineRuns(const OddsRequest& request)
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

std::unique_ptr<OddsRuns> startEngineRuns(const OddsRequest& request)
{
    return std::make_unique<EngineRuns>(request);
}

} // namespace zorvane
