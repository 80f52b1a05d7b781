#include "platform_clock/monotonic_clock.h"

#include <ctime>

namespace zorvane {

// The coarse clock is read from the vDSO without a system call; its few milliseconds of
// granularity are as good as the tick count of other systems.
std::uint32_t monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    const auto milliseconds =
        static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
    return static_cast<std::uint32_t>(milliseconds);
}

} // namespace zorvane
