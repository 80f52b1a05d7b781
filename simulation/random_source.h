#pragma once

#include "simulation/millisecond_clock.h"

#include <cstdint>
#include <utility>

namespace zorvane {

struct GeneratorSnapshot {
    std::uint32_t state = 1;
    std::uint32_t offset = 0;
    friend bool operator==(const GeneratorSnapshot&, const GeneratorSnapshot&) = default;
};

// The generator with its reseed offset, read from one clock. The program makes one instance at
// start-up and draws only through it; tests and other callers make their own, each independent.
// An instance is not shared between threads.
class RandomSource {
public:
    static constexpr std::uint32_t kInitialState = 1;
    static constexpr std::int32_t kOutputMask = 0x7FFF;
    // How many distinct values a generator step yields: no draw adds more than this minus one to
    // its low bound.
    static constexpr std::int32_t kOutputCount = kOutputMask + 1;

    explicit RandomSource(MillisecondClock clock);

    std::uint32_t readClock() { return clock_(); }
    // The reseed steps for a clock value already read; reseedFromClock() reads a fresh one.
    void reseed(std::uint32_t milliseconds)
    {
        const std::uint32_t seed = milliseconds + offset_;
        offset_ += (seed & 0xFFu) + 100u;
        state_ = seed;
    }
    void reseedFromClock() { reseed(readClock()); }

    std::int32_t drawInRange(std::int32_t lo, std::int32_t hi)
    {
        std::int32_t low = lo < 0 ? 0 : lo;
        std::int32_t high = hi < 0 ? 0 : hi;
        if (low > high)
            std::swap(low, high);
        if (low == high)
            return low;
        // An output is below every width above kOutputMask, where the remainder is the output
        // itself; below it the width fits a 32-bit division.
        const auto width = static_cast<std::uint32_t>(high - low) + 1u;
        const auto output = static_cast<std::uint32_t>(next());
        return low + static_cast<std::int32_t>(width > kOutputMask ? output : output % width);
    }

    // A position in a pool of `poolSize` >= 1 numbers: the same as drawInRange(1, poolSize),
    // without the cases that a pool's size cannot be.
    std::int32_t drawPosition(std::int32_t poolSize)
    {
        if (poolSize == 1)
            return 1;
        const auto output = static_cast<std::uint32_t>(next());
        const auto size = static_cast<std::uint32_t>(poolSize);
        return 1 + static_cast<std::int32_t>(size > kOutputMask ? output : output % size);
    }

    // drawPosition() for a pool of more than kOutputMask numbers: any output is below its size.
    std::int32_t drawPositionInWidePool() { return 1 + next(); }

    // One generator step; yields 0..32767.
    std::int32_t next()
    {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<std::int32_t>((state_ >> 16) & kOutputMask);
    }

    // Leaves the generator and the offset exactly as `count` purchases from a pool of `poolSize`
    // numbers would if each reseeded from the clock value `milliseconds` and then drew a position
    // in the pool, which shrinks by one per purchase. For purchases whose positions no longer
    // matter; it takes a few steps whatever the count.
    void advanceThroughPurchases(std::int64_t count, std::int64_t poolSize, std::uint32_t milliseconds);

    GeneratorSnapshot snapshot() const { return {state_, offset_}; }
    void restore(const GeneratorSnapshot& snapshot);

private:
    MillisecondClock clock_;
    std::uint32_t state_ = kInitialState;
    std::uint32_t offset_ = 0;
};

} // namespace zorvane
