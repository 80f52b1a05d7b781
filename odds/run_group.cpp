#include "odds/run_group.h"

#include "odds/machine_clock.h"
#include "simulation/random_source.h"
#include "simulation/winnable_purchases.h"

#include <algorithm>
#include <memory>

namespace zorvane {
namespace {

// One batch as the simulator's batch buys it (see simulation/purchase_batch.cpp for why the
// winnable purchases and the jump over the rest give its exact result), with the clock read where
// the literal batch reads it: before every purchase. Purchases that read the same value are taken
// together, and the machine's clock says how many do.
class MachineBatch {
public:
    MachineBatch(std::int32_t totalPersonTimes, std::int32_t personTimes, MachineClock& clock)
        : total_(totalPersonTimes)
        , purchases_(std::min(personTimes, totalPersonTimes))
        , clock_(clock)
        , random_([] { return std::uint32_t{0}; })
    {
    }

    // Returns whether the batch won.
    bool run()
    {
        winnable_->reset(total_);
        std::int32_t poolSize = total_;
        std::int64_t purchase = 0;
        while (purchase < purchases_ && winnable_->unsold() > 0) {
            const std::uint32_t milliseconds = clock_.shown();
            const std::int64_t count = clock_.purchasesBeforeStep(purchases_ - purchase);
            std::int64_t made = 0;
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
        const bool won = winnable_->bought(random_.drawInRange(1, total_));
        clock_.spendRestOfBatch();
        return won;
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

} // namespace

std::vector<std::int32_t> runGroup(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                   std::uint32_t clockStart, const Machine& machine, std::int64_t runs,
                                   const std::atomic<bool>& stop, std::atomic<std::int64_t>& finishedRuns)
{
    MachineClock clock(clockStart, machine);
    MachineBatch batch(totalPersonTimes, personTimesPerBatch, clock);
    std::vector<std::int32_t> batchesToWin;
    batchesToWin.reserve(static_cast<std::size_t>(runs));
    for (std::int64_t run = 0; run < runs; ++run) {
        // Counted as the window's tally counts, which wraps at 2^31.
        std::uint32_t batches = 0;
        bool won = false;
        do {
            // A stopped run ended without a win; it is not counted.
            if (stop.load(std::memory_order_relaxed))
                return batchesToWin;
            won = batch.run();
            ++batches;
        } while (!won);
        batchesToWin.push_back(static_cast<std::int32_t>(batches));
        finishedRuns.fetch_add(1, std::memory_order_relaxed);
    }
    return batchesToWin;
}

} // namespace zorvane
