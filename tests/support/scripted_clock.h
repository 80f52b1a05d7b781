#pragma once

#include "random_source.h"

#include <cstdint>
#include <memory>

namespace zorvane::testing {

// A millisecond clock that advances by one every `readsPerTick` reads, from `start`, wrapping at
// 2^32 like the real one. Copies share their position, so two runs can be given the same script
// by restarting it in between.
class ScriptedClock {
public:
    ScriptedClock(std::uint32_t start, std::uint32_t readsPerTick)
        : state_(std::make_shared<State>(State{start, readsPerTick == 0 ? 1 : readsPerTick, 0}))
    {
    }

    void restart() { state_->reads = 0; }
    std::uint64_t reads() const { return state_->reads; }

    MillisecondClock clock() const
    {
        return [state = state_] {
            const auto ticks = static_cast<std::uint32_t>(state->reads++ / state->readsPerTick);
            return state->start + ticks;
        };
    }

private:
    struct State {
        std::uint32_t start;
        std::uint32_t readsPerTick;
        std::uint64_t reads;
    };
    std::shared_ptr<State> state_;
};

} // namespace zorvane::testing
