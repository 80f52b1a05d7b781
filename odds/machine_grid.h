#pragma once

#include "odds/machine.h"
#include "odds/odds_request.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zorvane {

// With fewer purchases a batch than this, how many batches share one clock value decides the
// cost, and that depends on the machine; from this many on, the purchases within a batch move
// the seeds apart whatever the machine.
inline constexpr std::int32_t kMachineMattersBelow = 64;

// The ticks of the common clocks: a fast timer, Linux's coarse clock, Windows' tick count.
inline constexpr std::array<std::uint64_t, 3> kGridTicks{
    1 * kPicosecondsPerMillisecond, 4 * kPicosecondsPerMillisecond, 15'625 * kPicosecondsPerMicrosecond};
// The rest of a batch, from a bare loop's to a slow window's, evenly on a log scale.
inline constexpr std::array<std::uint64_t, 4> kGridBatchTimes{
    1 * kPicosecondsPerMicrosecond, 10 * kPicosecondsPerMicrosecond, 100 * kPicosecondsPerMicrosecond,
    1'000 * kPicosecondsPerMicrosecond};
inline constexpr std::uint64_t kWindowsTick = kGridTicks.back();

// Whether the request's cost depends on the machine, so that the machines of the grid are run too.
bool machineMatters(const OddsRequest& request);

// The grid's machines, tick by tick and within a tick by batch time, each with the request's
// purchase time; none when the machine does not matter.
std::vector<Machine> gridMachines(const OddsRequest& request);

// Runs on each machine of the grid: an eighth of the request's, so that the twelve together take
// about one and a half times the request's own, but at least enough for an interval that can
// tell a difference.
std::int64_t gridRuns(const OddsRequest& request);

} // namespace zorvane
