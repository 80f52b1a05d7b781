/*
 * Plays a batch in stretches of purchases that share one clock value, then draws the winner and
 * spends the rest of the batch. The clock and the generator carry on from one run() to the next,
 * while the purchases are reset each time.
 */
#include "odds/machine_batch.h"

#include <algorithm>

namespace zorvane {

MachineBatch::MachineBatch(std::int32_t totalPersonTimes, std::int32_t personTimes, MachineClock& clock)
    : total_(totalPersonTimes)
    , purchases_(std::min(personTimes, totalPersonTimes))
    , clock_(clock)
    , random_([] { return std::uint32_t{0}; })
{
}

bool MachineBatch::run()
{
    winnable_->reset(total_);
    std::int32_t poolSize = total_;
    std::int64_t purchase = 0;
    while (purchase < purchases_ && winnable_->unsold() > 0) {
        const std::uint32_t milliseconds = clock_.shown();
        const std::int64_t count = clock_.purchasesBeforeStep(purchases_ - purchase);
        std::int64_t made = 0;
        // Tests the pool as it will be after the whole stretch, so it is wide enough for each
        // purchase in it.
        if (poolSize - count >= RandomSource::kOutputMask) {
            made = winnable_->addWhileUnsold(count, [&] {
                random_.reseed(milliseconds);
                return random_.drawPositionInWidePool();
            });
            poolSize -= static_cast<std::int32_t>(made);
        } else {
            made = winnable_->addWhileUnsold(count, [&] {
                random_.reseed(milliseconds);
                return random_.drawPosition(poolSize--);
            });
        }
        // Spends only the purchases made; if the stretch ended early, the loop below takes up the
        // remainder at the same clock value.
        clock_.spendPurchases(made);
        purchase += made;
    }
    // Once every number that can win is bought the rest only move the generator, a clock
    // value at a time.
    while (purchase < purchases_) {
        const std::int64_t count = clock_.purchasesBeforeStep(purchases_ - purchase);
        random_.advanceThroughPurchases(count, poolSize, clock_.shown());
        poolSize -= static_cast<std::int32_t>(count);
        clock_.spendPurchases(count);
        purchase += count;
    }
    // The winner comes from the state the last purchase left, which is why purchases that cannot
    // win must still move the generator.
    const bool won = winnable_->bought(random_.drawInRange(1, total_));
    clock_.spendRestOfBatch();
    return won;
}

} // namespace zorvane
