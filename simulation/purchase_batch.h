#pragma once

#include "simulation/batch_texts.h"
#include "simulation/batch_view.h"
#include "simulation/bought_numbers.h"
#include "simulation/number_pool.h"
#include "simulation/random_source.h"
#include "simulation/winnable_purchases.h"
#include "simulation/word_select.h"

#include <cstdint>
#include <functional>

namespace zorvane {

struct SimulatorTallies {
    std::int32_t totalSpent = 0;
    std::int32_t batchCount = 0;
    std::int32_t wonFlag = 0;
};

// Called with each bought number, in purchase order.
using PurchaseObserver = std::function<void(std::int32_t number)>;

// One batch: buy M distinct numbers out of 1..N, draw the winner, update the tallies and show
// caption, spent text, log line and, on a win, the information box, in that order.
class PurchaseBatch {
public:
    // The clock is read before the first purchase and again after at most this many; see
    // reseedForPurchase().
    static constexpr std::int64_t kPurchasesPerClockReading = 64;

    PurchaseBatch(RandomSource& random, BatchView& view, WordSelect select = fastestWordSelect());

    void run(std::int32_t totalPersonTimes, std::int32_t personTimes, SimulatorTallies& tallies,
             const PurchaseObserver& observer = {});

private:
    void reseedForPurchase(std::int64_t purchase);
    // Each returns whether the winning number, drawn after the purchases, was bought.
    bool buyWatched(std::int32_t totalPersonTimes, std::int64_t purchases, const PurchaseObserver& observer);
    bool buyUnwatched(std::int32_t totalPersonTimes, std::int64_t purchases);

    RandomSource& random_;
    BatchView& view_;
    std::uint32_t milliseconds_ = 0;
    std::int32_t winningNumber_ = 0;
    // Reused from batch to batch so that a batch allocates nothing; each run starts them afresh.
    NumberPool pool_;
    BoughtNumbers bought_;
    WinnablePurchases winnable_;
    BatchTexts texts_;
};

} // namespace zorvane
