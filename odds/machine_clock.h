#pragma once

#include "odds/machine.h"

#include <cstdint>

namespace zorvane {

// A machine's millisecond clock as a run spends real time on it, from `start` shown at `intoTick`
// picoseconds past the beginning of a tick. The clock keeps only the time since the current tick began, so it never overflows
// however long a run goes on, and it finds the next step by comparing with the tick: it divides
// only when a step is passed.
class MachineClock {
public:
    // Requires a machine without a machineRefusalReason.
    // Requires intoTick < the machine's tick.
    MachineClock(std::uint32_t start, const Machine& machine, std::uint64_t intoTick = 0)
        : shown_(start)
        , tick_(machine.tickPicoseconds)
        , purchase_(machine.purchasePicoseconds)
        , batch_(machine.batchPicoseconds)
        , sinceTick_(intoTick)
    {
    }

    // What a reading taken now gives.
    std::uint32_t shown() const { return shown_; }

    // How many of the next `purchases` (>= 1) read the value shown now: the reading before each
    // purchase is taken as it starts, and each purchase takes the machine's purchase time.
    std::int64_t purchasesBeforeStep(std::int64_t purchases) const
    {
        const std::uint64_t left = tick_ - sinceTick_;
        // Purchase i starts at i purchase times from now; the last one of `purchases` still starts
        // before the step in the common case, which needs no division.
        if (static_cast<std::uint64_t>(purchases - 1) * purchase_ < left)
            return purchases;
        return static_cast<std::int64_t>((left + purchase_ - 1) / purchase_);
    }

    void spendPurchases(std::int64_t purchases) { spend(static_cast<std::uint64_t>(purchases) * purchase_); }
    void spendRestOfBatch() { spend(batch_); }
    void spendOnePurchaseAndRestOfBatch() { spend(purchase_ + batch_); }
    // Time spent away from the draws, such as a person's pause between two runs.
    void wait(std::uint64_t picoseconds) { spend(picoseconds); }

private:
    void spend(std::uint64_t picoseconds)
    {
        sinceTick_ += picoseconds;
        if (sinceTick_ < tick_)
            return;
        const std::uint64_t ticks = sinceTick_ / tick_;
        sinceTick_ -= ticks * tick_;
        // The clock shows the whole milliseconds since the start at the beginning of the tick; the
        // part of a millisecond it has not shown yet is carried.
        unshown_ += ticks * tick_;
        shown_ += static_cast<std::uint32_t>(unshown_ / kPicosecondsPerMillisecond);
        unshown_ %= kPicosecondsPerMillisecond;
    }

    std::uint32_t shown_;
    std::uint64_t tick_;
    std::uint64_t purchase_;
    std::uint64_t batch_;
    std::uint64_t sinceTick_;
    std::uint64_t unshown_ = 0;
};

} // namespace zorvane
