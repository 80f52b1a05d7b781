#include "platform_clock/clock_resolution.h"

namespace zorvane {

// The tick count steps with the timer interrupt; the Windows machine of the odds states it.
std::optional<std::uint64_t> coarseClockResolutionNanoseconds()
{
    return std::nullopt;
}

} // namespace zorvane
