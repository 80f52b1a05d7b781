#pragma once

#include "odds/machine.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace zorvane {

// Runs up to `runs` automatic runs back to back on one simulated machine whose clock shows
// `clockStart` at first, with one random source, as pressing 自动买 once the last run has won
// would: each run's batches are those of the simulator's batch, reseeding before every purchase
// from the machine's clock. Returns the batches each finished run took; stops early once `stop`
// is set, after the batch in progress. `finishedRuns` counts up as runs finish. Requires N >= 1,
// M >= 1 and a machine without a machineRefusalReason.
std::vector<std::int32_t> runGroup(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                   std::uint32_t clockStart, const Machine& machine, std::int64_t runs,
                                   const std::atomic<bool>& stop, std::atomic<std::int64_t>& finishedRuns);

} // namespace zorvane
