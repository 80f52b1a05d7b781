#pragma once

#include "odds/odds_outcome.h"
#include "odds/odds_plan.h"

#include <emscripten/val.h>

#include <cstdint>
#include <vector>

namespace zorvane::web {

// The groups of a run as the page's workers hand them back, kept at four bytes a run: each
// job's runs (one kind on one machine) in one block sized at the start, every group written at its place as it comes
// (in any order), and the runs each group gave. The page keeps the store while the session keeps
// the run, so a group arriving after the run has ended is dropped.
class PageRunStore {
public:
    explicit PageRunStore(const OddsRequest& request);

    const OddsPlan& plan() const { return plan_; }
    bool complete() const { return receivedGroups_ == plan_.groupCount(); }
    std::int64_t finishedRuns() const { return finishedRuns_; }
    bool stopped() const { return stopped_; }
    void stop() { stopped_ = true; }

    // One group's batches to the win, an Int32Array; a group out of the plan, one already back or
    // one of the wrong length is dropped.
    void put(std::int64_t group, const emscripten::val& batchesToWin);
    // The groups back so far, joined as OddsPlan::outcome joins them; the blocks move into it, so
    // the store is empty afterwards.
    OddsOutcome takeOutcome();

private:
    OddsPlan plan_;
    std::vector<std::vector<std::int32_t>> jobRuns_;
    // The runs each group gave; none until it is back (a group has at most 100).
    std::vector<std::uint8_t> groupRuns_;
    std::int64_t receivedGroups_ = 0;
    std::int64_t finishedRuns_ = 0;
    bool stopped_ = false;
};

} // namespace zorvane::web
