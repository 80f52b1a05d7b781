#include "random_source.h"

#include <utility>

namespace zorvane {

RandomSource::RandomSource(MillisecondClock clock)
    : clock_(std::move(clock))
{
}

void RandomSource::reseedFromClock()
{
    const std::uint32_t seed = clock_() + offset_;
    offset_ += (seed & 0xFFu) + 100u;
    state_ = seed;
}

std::int32_t RandomSource::next()
{
    state_ = state_ * 214013u + 2531011u;
    return static_cast<std::int32_t>((state_ >> 16) & kOutputMask);
}

std::int32_t RandomSource::drawInRange(std::int32_t lo, std::int32_t hi)
{
    std::int64_t low = lo < 0 ? 0 : lo;
    std::int64_t high = hi < 0 ? 0 : hi;
    if (low > high)
        std::swap(low, high);
    if (low == high)
        return static_cast<std::int32_t>(low);
    return static_cast<std::int32_t>(low + next() % (high - low + 1));
}

void RandomSource::advanceThroughPurchases(std::int64_t count, std::int64_t poolSize)
{
    if (count <= 0)
        return;
    for (std::int64_t i = 0; i < count; ++i)
        reseedFromClock();
    // Each reseed overwrites the state, so only the last purchase's draw survives; a draw from a
    // single number consumes no output.
    if (poolSize - (count - 1) >= 2)
        next();
}

void RandomSource::restore(const GeneratorSnapshot& snapshot)
{
    state_ = snapshot.state;
    offset_ = snapshot.offset;
}

} // namespace zorvane
