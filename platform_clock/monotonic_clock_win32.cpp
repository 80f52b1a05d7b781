/*
 * Takes the milliseconds from GetTickCount, whose 32-bit count wraps by itself.
 */
#include "platform_clock/monotonic_clock.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace zorvane {

std::uint32_t monotonicMilliseconds()
{
    return GetTickCount();
}

} // namespace zorvane
