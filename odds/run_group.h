#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace zorvane {

// Runs up to `runs` automatic runs back to back on one simulator, with its own random source
// reading a RunClock from `clockStart` at `purchasesPerMillisecond`, exactly as the window's 自动买 button would one press
// after another. Returns the batches each finished run took; stops early once `stop` is set.
// `finishedRuns` counts up as runs finish. Requires N >= 1 and M >= 1.
std::vector<std::int32_t> runGroup(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                   std::uint32_t clockStart, std::uint64_t purchasesPerMillisecond,
                                   std::int64_t runs, const std::atomic<bool>& stop,
                                   std::atomic<std::int64_t>& finishedRuns);

} // namespace zorvane
