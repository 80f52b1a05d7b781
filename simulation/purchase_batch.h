#pragma once

#include "simulation/batch_texts.h"
#include "simulation/batch_view.h"
#include "simulation/random_source.h"
#include "simulation/winnable_purchases.h"

#include <cstdint>

namespace zorvane {

struct SimulatorTallies {
    std::int32_t totalSpent = 0;
    std::int32_t batchCount = 0;
    std::int32_t wonFlag = 0;
};

// One batch: buy M distinct numbers out of 1..N, draw the winner, update the tallies and show
// title, spent text, log line and, on a win, the information box, in that order.
class PurchaseBatch {
public:
    // The clock is read before the first purchase and again after at most this many; see buy().
    static constexpr std::int64_t kPurchasesPerClockReading = 64;

    PurchaseBatch(RandomSource& random, BatchView& view);

    void run(std::int32_t totalPersonTimes, std::int32_t personTimes, SimulatorTallies& tallies);

private:
    // Returns whether the winning number, drawn after the purchases, was bought.
    bool buy(std::int32_t totalPersonTimes, std::int64_t purchases);

    RandomSource& random_;
    BatchView& view_;
    std::int32_t winningNumber_ = 0;
    // Reused from batch to batch so that a batch allocates nothing; each run starts them afresh.
    WinnablePurchases winnable_;
    BatchTexts texts_;
};

} // namespace zorvane
