#pragma once

#include <cstdint>
#include <functional>

namespace zorvane {

// Milliseconds from a fixed start, wrapping at 2^32.
using MillisecondClock = std::function<std::uint32_t()>;

// A steady, coarse (millisecond-grained) clock; cheap enough to read before every purchase.
std::uint32_t monotonicMilliseconds();

struct GeneratorSnapshot {
    std::uint32_t state = 1;
    std::uint32_t offset = 0;
    friend bool operator==(const GeneratorSnapshot&, const GeneratorSnapshot&) = default;
};

// The generator state belongs to the calling thread (1 when the thread starts); the reseed
// offset is shared by the whole program (0 at start). Instances differ only in the clock they read.
class RandomSource {
public:
    static constexpr std::uint32_t kInitialState = 1;
    static constexpr std::int32_t kOutputMask = 0x7FFF;

    explicit RandomSource(MillisecondClock clock = monotonicMilliseconds);

    void reseedFromClock();
    std::int32_t drawInRange(std::int32_t lo, std::int32_t hi);
    // One generator step; yields 0..32767.
    std::int32_t next();

    // Leaves the generator and the offset exactly as `count` purchases from a pool of `poolSize`
    // numbers would: each purchase reseeds, then draws a position in the pool, which shrinks by
    // one. For purchases whose positions no longer matter; it reads the clock `count` times.
    void advanceThroughPurchases(std::int64_t count, std::int64_t poolSize);

    std::uint32_t readClock() const { return clock_(); }

    static GeneratorSnapshot snapshot();
    static void restore(const GeneratorSnapshot& snapshot);

private:
    MillisecondClock clock_;
};

} // namespace zorvane
