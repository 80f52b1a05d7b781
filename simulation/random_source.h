#pragma once

#include "millisecond_clock.h"

#include <cstdint>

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

    void reseedFromClock();
    std::int32_t drawInRange(std::int32_t lo, std::int32_t hi);
    // One generator step; yields 0..32767.
    std::int32_t next();

    // Leaves the generator and the offset exactly as `count` purchases from a pool of `poolSize`
    // numbers would: each purchase reseeds, then draws a position in the pool, which shrinks by
    // one. For purchases whose positions no longer matter; it reads the clock `count` times.
    void advanceThroughPurchases(std::int64_t count, std::int64_t poolSize);

    GeneratorSnapshot snapshot() const { return {state_, offset_}; }
    void restore(const GeneratorSnapshot& snapshot);

private:
    MillisecondClock clock_;
    std::uint32_t state_ = kInitialState;
    std::uint32_t offset_ = 0;
};

} // namespace zorvane
