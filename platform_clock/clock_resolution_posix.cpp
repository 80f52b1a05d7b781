/*
 * Asks the system for the step of its coarse monotonic clock, and answers nothing where that clock
 * is not defined or the call fails.
 */
#include "platform_clock/clock_resolution.h"

#include <ctime>

namespace zorvane {

std::optional<std::uint64_t> coarseClockResolutionNanoseconds()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec resolution{};
    // Negative parts would become huge in the unsigned casts; 0 s and 4'000'000 ns give 4'000'000.
    if (clock_getres(CLOCK_MONOTONIC_COARSE, &resolution) == 0 && resolution.tv_sec >= 0
        && resolution.tv_nsec >= 0)
        return static_cast<std::uint64_t>(resolution.tv_sec) * 1'000'000'000u
               + static_cast<std::uint64_t>(resolution.tv_nsec);
#endif
    return std::nullopt;
}

} // namespace zorvane
