#pragma once

#include "simulation/batch_view.h"
#include "simulation/purchase_batch.h"
#include "simulation/random_source.h"

#include <cstdint>
#include <vector>

namespace zorvane::testing {

enum class ReferencePool {
    // The whole pool 1..N, built and erased from as it stands.
    Whole,
    // Only the front of the pool, grown from the unsold run behind it as purchases reach further.
    // For pools too large to hold whole or to erase from quickly.
    Reachable,
};

// The batch exactly as the rules state it: a pool vector, one erase per purchase, stopping when
// the pool is empty. Slow on purpose; the fast batch must match it in every observable way.
void runReferenceBatch(std::int32_t totalPersonTimes, std::int32_t personTimes, SimulatorTallies& tallies,
                       RandomSource& random, BatchView& view, std::vector<std::int32_t>& bought,
                       ReferencePool extent = ReferencePool::Whole);

} // namespace zorvane::testing
