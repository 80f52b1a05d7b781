#include "random_source.h"

#include <atomic>
#include <ctime>
#include <utility>

namespace zorvane {
namespace {

thread_local std::uint32_t generatorState = RandomSource::kInitialState;

// Shared by every thread; relaxed order is enough because the value itself is all that matters.
std::atomic<std::uint32_t> reseedOffset{0};

inline std::uint32_t coarseMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u
                              + static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
    return static_cast<std::uint32_t>(milliseconds);
}

// Returns the last seed; `offset` is advanced in place.
template <typename Clock>
std::uint32_t reseedRepeatedly(const Clock& clock, std::int64_t count, std::uint32_t& offset)
{
    std::uint32_t seed = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        seed = clock() + offset;
        offset += (seed & 0xFFu) + 100u;
    }
    return seed;
}

} // namespace

std::uint32_t monotonicMilliseconds()
{
    return coarseMilliseconds();
}

RandomSource::RandomSource(MillisecondClock clock)
    : clock_(std::move(clock))
{
}

void RandomSource::reseedFromClock()
{
    const std::uint32_t offset = reseedOffset.load(std::memory_order_relaxed);
    const std::uint32_t seed = clock_() + offset;
    reseedOffset.store(offset + (seed & 0xFFu) + 100u, std::memory_order_relaxed);
    generatorState = seed;
}

std::int32_t RandomSource::next()
{
    generatorState = generatorState * 214013u + 2531011u;
    return static_cast<std::int32_t>((generatorState >> 16) & kOutputMask);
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
    std::uint32_t offset = reseedOffset.load(std::memory_order_relaxed);
    // Billions of purchases may pass through here; calling the usual clock inline rather than
    // through the std::function halves the time of each.
    const auto* const clockFunction = clock_.target<std::uint32_t (*)()>();
    const std::uint32_t seed = clockFunction != nullptr && *clockFunction == &monotonicMilliseconds
                                   ? reseedRepeatedly(coarseMilliseconds, count, offset)
                                   : reseedRepeatedly(clock_, count, offset);
    reseedOffset.store(offset, std::memory_order_relaxed);
    // Each reseed overwrites the state, so only the last purchase's draw survives; a draw from a
    // single number consumes no output.
    generatorState = seed;
    if (poolSize - (count - 1) >= 2)
        next();
}

GeneratorSnapshot RandomSource::snapshot()
{
    return {generatorState, reseedOffset.load(std::memory_order_relaxed)};
}

void RandomSource::restore(const GeneratorSnapshot& snapshot)
{
    generatorState = snapshot.state;
    reseedOffset.store(snapshot.offset, std::memory_order_relaxed);
}

} // namespace zorvane
