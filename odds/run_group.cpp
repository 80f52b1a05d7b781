#include "odds/run_group.h"

#include "odds/run_clock.h"
#include "odds/silent_view.h"
#include "simulation/simulator.h"

namespace zorvane {

std::vector<std::int32_t> runGroup(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                   std::uint32_t clockStart, std::uint64_t purchasesPerMillisecond,
                                   std::int64_t runs, const std::atomic<bool>& stop,
                                   std::atomic<std::int64_t>& finishedRuns)
{
    RunClock clock(clockStart, purchasesPerMillisecond);
    RandomSource random(clock.reader());
    SilentView view(totalPersonTimes, personTimesPerBatch, stop);
    Simulator simulator(view, random);
    std::vector<std::int32_t> batchesToWin;
    batchesToWin.reserve(static_cast<std::size_t>(runs));
    for (std::int64_t run = 0; run < runs; ++run) {
        simulator.autoBuy();
        // A stopped run ended without a win; it is not counted.
        if (stop.load(std::memory_order_relaxed))
            break;
        batchesToWin.push_back(simulator.tallies().batchCount);
        finishedRuns.fetch_add(1, std::memory_order_relaxed);
    }
    return batchesToWin;
}

} // namespace zorvane
