#pragma once

#include "odds/odds_request.h"

#include <cstdint>

namespace zorvane {

// The pauses' own generator (SplitMix64): nothing about the draws depends on it, and a seed gives
// the same pauses on every processor.
class PauseSource {
public:
    PauseSource(const PauseRange& range, std::uint64_t seed)
        : shortest_(range.shortestPicoseconds)
        , span_(range.longestPicoseconds - range.shortestPicoseconds)
        , state_(seed)
    {
    }

    // Evenly from shortest to longest, both included: outputs below 2^64 mod (span + 1) are drawn
    // again, so that every remainder is equally likely.
    std::uint64_t next()
    {
        if (span_ == 0)
            return shortest_;
        const std::uint64_t count = span_ + 1;
        const std::uint64_t rejectBelow = (0 - count) % count;
        std::uint64_t output = 0;
        do
            output = step();
        while (output < rejectBelow);
        return shortest_ + output % count;
    }

private:
    std::uint64_t step()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t shortest_;
    std::uint64_t span_;
    std::uint64_t state_;
};

} // namespace zorvane
