#pragma once

#include "odds/machine.h"
#include "odds/odds_request.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace zorvane {

// The runs on one machine.
struct MachineRuns {
    Machine machine;
    // Batches to the win of each finished run, in the order of the runs.
    std::vector<std::int32_t> batchesToWin;
    // How many of those runs each group gave, in order: the independent groups.
    std::vector<std::int64_t> groupSizes;
    // Stopped before every requested run had finished.
    bool partial = false;
};

struct OddsOutcome : MachineRuns {
    // The same runs on the machines of the grid, where the machine matters (see machine_grid.h).
    std::vector<MachineRuns> grid;
};

// Runs the requested automatic runs on worker threads, starting at construction, and then fewer
// on each machine of the grid when the machine matters. The runs on a machine are cut into groups
// of kRunsPerGroup (kGridRunsPerGroup on the grid); group i begins at the clock value start + i * kGroupStride (modulo 2^32) with
// a fresh random source, and the groups are joined in their order, so the outcome is the same
// whatever the number of threads.
//
// A user presses 自动买 at whatever time the clock shows, anywhere in its 2^32 milliseconds, and
// what a run costs depends on that time: the mean cost of runs begun near one clock value can
// differ from the mean over all values by several times the spread of a mean over their count
// (for N = 7088, M = 1 the groups starting near 0 average about 5,520 batches, those near
// 300,000,000 about 6,100, all starts together about 5,800). So the groups do not lie side by
// side: the stride is the golden section of 2^32, which spreads any number of them evenly over the
// whole clock, far apart from one another. They are independent groups of runs, drawn from all
// the times a user could press.
class OddsEngine {
public:
    static constexpr std::int64_t kRunsPerGroup = 100;
    // The grid's machines get fewer runs each, in more groups, for an interval that tells.
    static constexpr std::int64_t kGridRunsPerGroup = 10;
    static constexpr std::uint32_t kGroupStride = 2'654'435'769;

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
    std::int64_t requestedRuns() const { return requestedRuns_; }

    // Waits for the workers; call once.
    OddsOutcome wait();

private:
    struct Job {
        Machine machine;
        std::int64_t runs;
        std::int64_t runsPerGroup;
        std::int64_t firstGroup; // among all the jobs' groups
    };

    void work();

    OddsRequest request_;
    // The request's own machine first, then the grid's.
    std::vector<Job> jobs_;
    std::int64_t requestedRuns_ = 0;
    std::int64_t groupCount_ = 0;
    std::vector<std::vector<std::int32_t>> groups_;
    std::atomic<std::int64_t> nextGroup_{0};
    std::atomic<std::int64_t> finishedRuns_{0};
    std::atomic<int> busyWorkers_{0};
    std::atomic<bool> stop_{false};
    std::vector<std::thread> workers_;
};

} // namespace zorvane
