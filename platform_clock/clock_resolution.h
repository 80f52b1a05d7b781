#pragma once

#include <cstdint>
#include <optional>

namespace zorvane {

// How far apart, in nanoseconds, the readings of this system's coarse clock step, where the
// system says; nothing where it has no such clock.
std::optional<std::uint64_t> coarseClockResolutionNanoseconds();

} // namespace zorvane
