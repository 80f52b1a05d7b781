#pragma once

#include "odds/odds_request.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace zorvane {

struct OddsOutcome {
    // Batches to the win of each finished run, in the order of the runs.
    std::vector<std::int32_t> batchesToWin;
    // Stopped before every requested run had finished.
    bool partial = false;
};

// Runs the requested automatic runs on worker threads, starting at construction. The runs are cut
// into sequences of kRunsPerSequence; sequence i begins at the clock value start + i *
// kSequenceSpacing with a fresh random source, and the sequences are joined in their order, so
// the outcome is the same whatever the number of threads.
class OddsEngine {
public:
    static constexpr std::int64_t kRunsPerSequence = 100;
    static constexpr std::uint32_t kSequenceSpacing = 60'000;

    // Requires a request without a refusalReason.
    explicit OddsEngine(const OddsRequest& request);
    ~OddsEngine();
    OddsEngine(const OddsEngine&) = delete;
    OddsEngine& operator=(const OddsEngine&) = delete;

    // Safe from any thread; runs in progress end after their current batch.
    void stop();
    bool finished() const;
    std::int64_t finishedRuns() const;
    std::int64_t requestedRuns() const { return request_.runs; }

    // Waits for the workers; call once.
    OddsOutcome wait();

private:
    void work();

    OddsRequest request_;
    std::int64_t sequenceCount_;
    std::vector<std::vector<std::int32_t>> sequences_;
    std::atomic<std::int64_t> nextSequence_{0};
    std::atomic<std::int64_t> finishedRuns_{0};
    std::atomic<int> busyWorkers_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

} // namespace zorvane
