#pragma once

#include "odds/odds_outcome.h"
#include "odds/odds_plan.h"
#include "odds/odds_request.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace zorvane {

// Runs a request's planned groups (see OddsPlan) on worker threads, starting at construction; the
// groups are joined in their order, so the outcome is the same whatever the number of threads.
class OddsEngine {
public:
    // Requires a request without a refusalReason.
    explicit OddsEngine(const OddsRequest& request);
    ~OddsEngine();
    OddsEngine(const OddsEngine&) = delete;
    OddsEngine& operator=(const OddsEngine&) = delete;

    // Safe from any thread; runs in progress end after their current batch.
    void stop();
    bool finished() const;
    std::int64_t finishedRuns() const;
    // The grid's runs included.
    std::int64_t requestedRuns() const { return plan_.requestedRuns(); }

    // Waits for the workers; call once.
    OddsOutcome wait();

private:
    void work();

    OddsPlan plan_;
    std::vector<std::vector<std::int32_t>> groups_;
    std::atomic<std::int64_t> nextGroup_{0};
    std::atomic<std::int64_t> finishedRuns_{0};
    std::atomic<int> busyWorkers_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

} // namespace zorvane
