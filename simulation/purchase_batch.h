#pragma once

#include "batch_view.h"
#include "random_source.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zorvane {

struct SimulatorTallies {
    std::int32_t totalSpent = 0;
    std::int32_t batchCount = 0;
    std::int32_t wonFlag = 0;
};

// Called with each bought number, in purchase order.
using PurchaseObserver = std::function<void(std::int32_t number)>;

std::string winningNumberCaption(std::int32_t winningNumber);
std::string spentText(std::int32_t totalSpent);
std::string batchLogLine(std::int32_t batchNumber);

// One batch: buy M distinct numbers out of 1..N, draw the winner, update the tallies and show
// caption, spent text, log line and, on a win, the information box, in that order.
class PurchaseBatch {
public:
    PurchaseBatch(RandomSource& random, BatchView& view);

    void run(std::int32_t totalPersonTimes, std::int32_t personTimes, SimulatorTallies& tallies,
             const PurchaseObserver& observer = {});

private:
    RandomSource& random_;
    BatchView& view_;
};

} // namespace zorvane
