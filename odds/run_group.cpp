/*
 * Plays whole runs one after another and records how many batches each took to win. The clock and
 * the batch are built once, outside the loop, so a later run goes on from where the clock stood
 * rather than from `clockStart`.
 */
#include "odds/run_group.h"

#include "odds/machine_batch.h"
#include "odds/machine_clock.h"

namespace zorvane {

std::vector<std::int32_t> runGroup(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                   std::uint32_t clockStart, const Machine& machine, std::int64_t runs,
                                   const std::atomic<bool>& stop, std::atomic<std::int64_t>& finishedRuns)
{
    MachineClock clock(clockStart, machine);
    MachineBatch batch(totalPersonTimes, personTimesPerBatch, clock);
    // Decided once for the group: M = 1 has a batch call of its own, chosen anew on no pass.
    const bool onePurchase = personTimesPerBatch == 1;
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
            won = onePurchase ? batch.runOnePurchase() : batch.run();
            ++batches;
        } while (!won);
        batchesToWin.push_back(static_cast<std::int32_t>(batches));
        // Relaxed order will do, since no other data is published through this counter; the
        // results travel in the returned vector.
        finishedRuns.fetch_add(1, std::memory_order_relaxed);
    }
    return batchesToWin;
}

} // namespace zorvane
