#pragma once

#include "odds/machine_clock.h"
#include "simulation/random_source.h"
#include "simulation/winnable_purchases.h"

#include <cstdint>
#include <memory>

namespace zorvane {

// One batch as the simulator's batch buys it (see simulation/purchase_batch.cpp for why the
// winnable purchases and the jump over the rest give its exact result), with the clock read where
// the literal batch reads it: before every purchase. Purchases that read the same value are taken
// together, and the machine's clock says how many do. Batch after batch on one random source,
// as an automatic run makes them.
class MachineBatch {
public:
    // Requires N >= 1 and M >= 1.
    MachineBatch(std::int32_t totalPersonTimes, std::int32_t personTimes, MachineClock& clock);

    // Returns whether the batch won.
    bool run();

    // The generator as a program that has just started has it.
    void startAfresh() { random_.restore(GeneratorSnapshot{}); }

    // run() for a batch of one purchase, which is what small batches most often are and where
    // the batch's own work is all there is: see machine_batch.cpp. Requires M == 1.
    bool runOnePurchase()
    {
        random_.reseed(clock_.shown());
        // The pool is whole, so the number at the position drawn is the position itself, and
        // run() draws in a wide pool exactly when N - 1 >= kOutputMask.
        const std::int32_t bought = total_ - 1 >= RandomSource::kOutputMask ? random_.drawPositionInWidePool()
                                                                            : random_.drawPosition(total_);
        const std::int32_t winner = random_.drawInRange(1, total_);
        // Nothing reads the clock between this purchase and the next batch's, so the purchase and
        // the rest of the batch are spent at once.
        clock_.spendOnePurchaseAndRestOfBatch();
        return bought == winner;
    }

private:
    std::int32_t total_;
    std::int64_t purchases_;
    MachineClock& clock_;
    // Reseeded only from values the machine's clock gave; its own clock is never read.
    RandomSource random_;
    // 64 KiB, on the heap rather than a worker's stack.
    std::unique_ptr<WinnablePurchases> winnable_ = std::make_unique<WinnablePurchases>();
};

} // namespace zorvane
