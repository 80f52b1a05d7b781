#pragma once

#include "simulation/millisecond_clock.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace zorvane::testing {

// A millisecond clock that advances by one every `readsPerTick` reads, from `start`, wrapping at
// 2^32 like the real one, and records every value it gives. Copies share their position, so two
// runs can be given the same script by restarting it in between.
class ScriptedClock {
public:
    ScriptedClock(std::uint32_t start, std::uint32_t readsPerTick)
        : state_(std::make_shared<State>(State{start, readsPerTick == 0 ? 1 : readsPerTick, {}}))
    {
    }

    void restart() { state_->given.clear(); }
    std::uint64_t reads() const { return state_->given.size(); }
    const std::vector<std::uint32_t>& given() const { return state_->given; }

    MillisecondClock clock() const
    {
        return [state = state_] {
            const auto ticks = static_cast<std::uint32_t>(state->given.size() / state->readsPerTick);
            state->given.push_back(state->start + ticks);
            return state->given.back();
        };
    }

private:
    struct State {
        std::uint32_t start;
        std::uint32_t readsPerTick;
        std::vector<std::uint32_t> given;
    };
    std::shared_ptr<State> state_;
};

// For a reseed at every purchase, as the rules state it: the value a batch that read `readings`
// before purchases 0, k, 2k, ... (and none after its last reading) used at each purchase, that is
// the latest value read at or before it.
inline MillisecondClock replayPerPurchase(std::vector<std::uint32_t> readings,
                                          std::int64_t purchasesPerReading)
{
    return [readings = std::move(readings), purchasesPerReading, purchase = std::int64_t{0}]() mutable {
        const auto reading = std::min<std::int64_t>(purchase++ / purchasesPerReading,
                                                    static_cast<std::int64_t>(readings.size()) - 1);
        return reading < 0 ? 0u : readings[static_cast<std::size_t>(reading)];
    };
}

} // namespace zorvane::testing
