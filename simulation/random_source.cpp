#include "simulation/random_source.h"

#include "simulation/reseed_jump.h"

namespace zorvane {

RandomSource::RandomSource(MillisecondClock clock)
    : clock_(std::move(clock))
{
}

void RandomSource::advanceThroughPurchases(std::int64_t count, std::int64_t poolSize,
                                           std::uint32_t milliseconds)
{
    if (count <= 0)
        return;
    const ReseedJump jump = jumpReseeds(milliseconds, offset_, static_cast<std::uint64_t>(count));
    offset_ = jump.offset;
    // Each reseed overwrites the state, so only the last purchase's draw survives; a draw from a
    // single number consumes no output.
    state_ = jump.lastSeed;
    if (poolSize - (count - 1) >= 2)
        next();
}

void RandomSource::restore(const GeneratorSnapshot& snapshot)
{
    state_ = snapshot.state;
    offset_ = snapshot.offset;
}

} // namespace zorvane
