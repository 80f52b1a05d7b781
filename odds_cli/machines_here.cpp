/*
 * Copies the built-in machines and gives the linux one this system's own clock tick, provided the
 * tick can be read and lies within the allowed range.
 */
#include "odds_cli/machines_here.h"

#include "platform_clock/clock_resolution.h"

namespace zorvane {

std::array<NamedMachine, kNamedMachines.size()> namedMachinesHere()
{
    auto machines = kNamedMachines;
    const auto resolution = coarseClockResolutionNanoseconds();
    for (NamedMachine& entry : machines) {
        // Nanoseconds to picoseconds: 4,000,000 becomes 4,000,000,000.
        const std::uint64_t tick = resolution ? *resolution * kPicosecondsPerNanosecond : 0;
        if (entry.name == "linux" && tick >= kLeastTick && tick <= kMostTick)
            entry.machine.tickPicoseconds = tick;
    }
    return machines;
}

} // namespace zorvane
