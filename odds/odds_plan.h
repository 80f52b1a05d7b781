#pragma once

#include "odds/machine.h"
#include "odds/odds_outcome.h"
#include "odds/odds_request.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvane {

// The groups a request's runs are cut into: the requested runs on the request's own machine, then
// fewer on each machine of the grid when the machine matters (see machine_grid.h). The runs on a
// machine are cut into groups of kRunsPerGroup (kGridRunsPerGroup on the grid); group i of a
// machine begins at the clock value start + i * kGroupStride (modulo 2^32) with a fresh random
// source. Each group depends on nothing but the request and its index, so groups can be run
// anywhere, in any order, and joined in their order into the same outcome.
//
// A user presses 自动买 at whatever time the clock shows, anywhere in its 2^32 milliseconds, and
// what a run costs depends on that time: the mean cost of runs begun near one clock value can
// differ from the mean over all values by several times the spread of a mean over their count
// (for N = 7088, M = 1 the groups starting near 0 average about 5,520 batches, those near
// 300,000,000 about 6,100, all starts together about 5,800). So the groups do not lie side by
// side: the stride is the golden section of 2^32, which spreads any number of them evenly over the
// whole clock, far apart from one another. They are independent groups of runs, drawn from all
// the times a user could press.
class OddsPlan {
public:
    static constexpr std::int64_t kRunsPerGroup = 100;
    // The grid's machines get fewer runs each, in more groups, for an interval that tells.
    static constexpr std::int64_t kGridRunsPerGroup = 10;
    static constexpr std::uint32_t kGroupStride = 2'654'435'769;

    // Throws std::invalid_argument for a request with a refusalReason.
    explicit OddsPlan(const OddsRequest& request);

    const OddsRequest& request() const { return request_; }
    std::int64_t groupCount() const { return groupCount_; }
    // The grid's runs included.
    std::int64_t requestedRuns() const { return requestedRuns_; }

    // The batches to the win of each run of group `group` (0 <= group < groupCount()); fewer once
    // `stop` is set. `finishedRuns` counts up as runs finish.
    std::vector<std::int32_t> runGroup(std::int64_t group, const std::atomic<bool>& stop,
                                       std::atomic<std::int64_t>& finishedRuns) const;

    // Where group `group`'s runs lie: its machine (0 the request's own, then the grid's in the
    // order of the outcome's grid), the index of its first run among that machine's runs, and how
    // many runs it has. A front end can so keep each machine's runs in one block as groups come.
    struct GroupPlace {
        std::size_t machine;
        std::int64_t firstRun;
        std::int64_t runs;
    };
    GroupPlace groupPlace(std::int64_t group) const;
    std::size_t machineCount() const { return jobs_.size(); }
    const Machine& machine(std::size_t index) const { return jobs_[index].machine; }
    std::int64_t machineRuns(std::size_t index) const { return jobs_[index].runs; }

    // Joins the groups' runs, indexed by group, into the outcome; a group with fewer runs than
    // planned (or none) makes its machine's runs partial.
    OddsOutcome outcome(const std::vector<std::vector<std::int32_t>>& groups) const;

private:
    struct Job {
        Machine machine;
        std::int64_t runs;
        std::int64_t runsPerGroup;
        std::int64_t firstGroup; // among all the jobs' groups
    };

    const Job& jobOf(std::int64_t group) const;

    OddsRequest request_;
    // The request's own machine first, then the grid's.
    std::vector<Job> jobs_;
    std::int64_t requestedRuns_ = 0;
    std::int64_t groupCount_ = 0;
};

} // namespace zorvane
