#pragma once

#include "odds/machine.h"
#include "odds/odds_outcome.h"
#include "odds/odds_request.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorvane {

// The groups a request's runs are cut into: the requested runs of both kinds (see RunKind) on the
// request's own machine, then fewer on each machine of the grid when the machine matters (see
// machine_grid.h). The runs of a kind on a machine are cut into groups of kRunsPerGroup
// (kGridRunsPerGroup on the grid). Each group depends on nothing but the request and its index,
// so groups can be run anywhere, in any order, and joined in their order into the same outcome.
//
// A group of runs after a win is one program opened at the clock value start + i * kGroupStride
// (modulo 2^32) for the request's i-th group (see placesFrom for the grid's): its first run is a first run and is not kept, then each kept
// run follows the last one's win after a pause drawn from the request's range. Runs in a group
// are not independent, so the interval is taken over the groups. First runs are each a program of
// their own, opened at the places spreadClockPlace gives, so they are independent run by run.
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

    // The seed of the pauses in the `group`-th group of runs after a win on the `machineIndex`-th
    // machine (0 for the request's own, then the grid's in their order): every group has pauses of
    // its own, and the same request the same pauses.
    static std::uint64_t pauseSeed(std::uint32_t start, std::int64_t machineIndex, std::int64_t group);

    // Where the `machineIndex`-th machine's places begin, as an index into both sequences of places:
    // the i-th group of runs after a win on it is opened at start + (placesFrom + i) *
    // kGroupStride, its i-th first run at spreadClockPlace(start, placesFrom + i). Each machine of
    // the grid thus has places of its own, and its runs are a sample of their own rather than the
    // request's first runs again.
    static constexpr std::uint64_t placesFrom(std::int64_t machineIndex)
    {
        return static_cast<std::uint64_t>(machineIndex) * static_cast<std::uint64_t>(kMostRuns);
    }

    const OddsRequest& request() const { return request_; }
    std::int64_t groupCount() const { return groupCount_; }
    // The grid's runs included.
    std::int64_t requestedRuns() const { return requestedRuns_; }

    // The batches to the win of each run of group `group` (0 <= group < groupCount()); fewer once
    // `stop` is set. `finishedRuns` counts up as runs finish.
    std::vector<std::int32_t> runGroup(std::int64_t group, const std::atomic<bool>& stop,
                                       std::atomic<std::int64_t>& finishedRuns) const;

    // The plan's jobs: the runs of one kind on one machine each, the request's machine first
    // (after a win, then first runs), then each machine of the grid's alike.
    std::size_t jobCount() const { return jobs_.size(); }
    std::int64_t jobRuns(std::size_t job) const { return jobs_[job].runs; }

    // Where group `group`'s runs lie: its job, the index of its first run among that job's runs,
    // and how many runs it has. A front end can so keep each job's runs in one block as groups come.
    struct GroupPlace {
        std::size_t job;
        std::int64_t firstRun;
        std::int64_t runs;
    };
    GroupPlace groupPlace(std::int64_t group) const;

    // Joins the groups' runs, indexed by group, into the outcome; a group with fewer runs than
    // planned (or none) makes its job's runs partial.
    OddsOutcome outcome(const std::vector<std::vector<std::int32_t>>& groups) const;
    // The same from each job's runs already joined, indexed by job: the runs and their group sizes.
    OddsOutcome outcomeOf(std::vector<KindRuns> jobs) const;

private:
    struct Job {
        Machine machine;
        RunKind kind;
        std::int64_t machineIndex; // 0 for the request's machine, then the grid's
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
