#pragma once

#include "odds/machine.h"
#include "odds/odds_request.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace zorvane {

// Where on the clock a program is opened: the value the clock shows and how far into its tick.
struct ClockPlace {
    std::uint32_t shown = 0;
    std::uint64_t intoTick = 0; // below the machine's tick
};

// The place of the `index`-th of many programs opened from `start` on: the places are the
// plastic-number (R2) sequence over the clock's 2^32 milliseconds and the tick, which spreads any
// number of them evenly over both together, far apart from one another.
ClockPlace spreadClockPlace(std::uint32_t start, std::uint64_t index, const Machine& machine);

// Runs the first 自动买 of `runs` programs each just opened, the `firstIndex`-th on: each from
// the initial generator, with the clock at spreadClockPlace(start, its index). Returns the
// batches each finished run took; stops early once `stop` is set, after the batch in progress.
// `finishedRuns` counts up as runs finish. Requires N >= 1, M >= 1 and a machine without a
// machineRefusalReason.
std::vector<std::int32_t> runFirstRuns(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                       std::uint32_t start, std::uint64_t firstIndex, const Machine& machine,
                                       std::int64_t runs, const std::atomic<bool>& stop,
                                       std::atomic<std::int64_t>& finishedRuns);

// Opens one program at `place` and presses 自动买 as a person would: the first run is not kept
// (it is a first run, not one after a win), then each of `runs` runs starts once the last one has
// won and the person has paused for a time drawn evenly from `pause` (from a generator of its own
// seeded by `pauseSeed`), on the same generator and reseed offset. Returns the batches each kept
// run took; otherwise as runFirstRuns.
std::vector<std::int32_t> runAfterWins(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                       ClockPlace place, const Machine& machine, const PauseRange& pause,
                                       std::uint64_t pauseSeed, std::int64_t runs,
                                       const std::atomic<bool>& stop,
                                       std::atomic<std::int64_t>& finishedRuns);

} // namespace zorvane
