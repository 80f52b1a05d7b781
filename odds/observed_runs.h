#pragma once

#include "odds/share.h"

#include <cstdint>
#include <vector>

namespace zorvane {

// The batches each finished automatic run took until its win, as Zorvane's draws gave them.
class ObservedRuns {
public:
    explicit ObservedRuns(std::vector<std::int32_t> batchesToWin);

    std::int64_t count() const { return static_cast<std::int64_t>(sorted_.size()); }
    bool empty() const { return sorted_.empty(); }
    // Both require at least one run.
    double meanBatches() const;
    // The nearest rank: the fewest batches within which at least `share` of the runs had won.
    std::int64_t batchesForShare(Share share) const;
    std::int32_t mostBatches() const { return sorted_.back(); }

    // The share of runs that had won within the first `batches` batches; 0 without runs.
    double chanceWonWithin(std::int64_t batches) const;
    std::int64_t runsWonWithin(std::int64_t batches) const;

    // Ascending.
    const std::vector<std::int32_t>& sortedBatches() const { return sorted_; }

private:
    std::vector<std::int32_t> sorted_;
    double meanBatches_ = 0.0;
};

} // namespace zorvane
