#pragma once

#include "odds/share.h"

#include <cstdint>

namespace zorvane {

// A fair draw of one winning number among N, M of them bought per batch: a batch wins with
// p = min(1, M/N), so the batches up to the first win follow the geometric law on 1, 2, ...
class FairOdds {
public:
    // Requires totalPersonTimes >= 1 and personTimesPerBatch >= 1.
    FairOdds(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch);

    double winChancePerBatch() const { return winChance_; }
    double meanBatches() const;
    double meanYuan() const;

    // The chance of having won within the first `batches` batches.
    double chanceWonWithin(double batches) const;

    // The fewest batches after which the chance of having won reaches `share`.
    std::int64_t batchesForShare(Share share) const;
    std::int64_t yuanForShare(Share share) const { return batchesForShare(share) * personTimes_; }

private:
    std::int32_t totalPersonTimes_;
    std::int32_t personTimes_;
    double winChance_;
    // log(1 - p); -infinity when every batch wins.
    double logLoseChance_;
};

} // namespace zorvane
