#include "odds/run_group.h"

#include "odds/machine_batch.h"
#include "odds/machine_clock.h"
#include "odds/pause_source.h"

#include <optional>

namespace zorvane {
namespace {

// The R2 sequence's two steps as fractions of 2^32: 1/p and 1/p^2 for the plastic number p, the
// root of x^3 = x + 1.
constexpr std::uint32_t kClockStride = 3'242'174'889;
constexpr std::uint32_t kTickStride = 2'447'445'414;

// One automatic run on the batch's generator and clock: the batches to its win, or nothing when
// `stop` was set first (a stopped run ended without a win and is not counted).
std::optional<std::int32_t> runToWin(MachineBatch& batch, bool onePurchase, const std::atomic<bool>& stop)
{
    // Counted as the window's tally counts, which wraps at 2^31.
    std::uint32_t batches = 0;
    bool won = false;
    do {
        if (stop.load(std::memory_order_relaxed))
            return std::nullopt;
        won = onePurchase ? batch.runOnePurchase() : batch.run();
        ++batches;
    } while (!won);
    return static_cast<std::int32_t>(batches);
}

} // namespace

ClockPlace spreadClockPlace(std::uint32_t start, std::uint64_t index, const Machine& machine)
{
    const auto step = static_cast<std::uint32_t>(index);
    const std::uint64_t fraction = static_cast<std::uint32_t>(step * kTickStride);
    // fraction / 2^32 of the tick, without overflow: the tick's high and low 32 bits apart.
    const std::uint64_t tick = machine.tickPicoseconds;
    const std::uint64_t intoTick = (tick >> 32) * fraction + (((tick & 0xFFFF'FFFFu) * fraction) >> 32);
    return {static_cast<std::uint32_t>(start + step * kClockStride), intoTick};
}

std::vector<std::int32_t> runFirstRuns(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                       std::uint32_t start, std::uint64_t firstIndex, const Machine& machine,
                                       std::int64_t runs, const std::atomic<bool>& stop,
                                       std::atomic<std::int64_t>& finishedRuns)
{
    MachineClock clock(start, machine);
    MachineBatch batch(totalPersonTimes, personTimesPerBatch, clock);
    std::vector<std::int32_t> batchesToWin;
    batchesToWin.reserve(static_cast<std::size_t>(runs));
    for (std::int64_t run = 0; run < runs; ++run) {
        const ClockPlace place =
            spreadClockPlace(start, firstIndex + static_cast<std::uint64_t>(run), machine);
        clock = MachineClock(place.shown, machine, place.intoTick);
        batch.startAfresh();
        const auto batches = runToWin(batch, personTimesPerBatch == 1, stop);
        if (!batches)
            break;
        batchesToWin.push_back(*batches);
        finishedRuns.fetch_add(1, std::memory_order_relaxed);
    }
    return batchesToWin;
}

std::vector<std::int32_t> runAfterWins(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                       ClockPlace place, const Machine& machine, const PauseRange& pause,
                                       std::uint64_t pauseSeed, std::int64_t runs,
                                       const std::atomic<bool>& stop, std::atomic<std::int64_t>& finishedRuns)
{
    MachineClock clock(place.shown, machine, place.intoTick);
    MachineBatch batch(totalPersonTimes, personTimesPerBatch, clock);
    PauseSource pauses(pause, pauseSeed);
    const bool onePurchase = personTimesPerBatch == 1;
    std::vector<std::int32_t> batchesToWin;
    if (!runToWin(batch, onePurchase, stop))
        return batchesToWin;
    batchesToWin.reserve(static_cast<std::size_t>(runs));
    for (std::int64_t run = 0; run < runs; ++run) {
        clock.wait(pauses.next());
        const auto batches = runToWin(batch, onePurchase, stop);
        if (!batches)
            break;
        batchesToWin.push_back(*batches);
        finishedRuns.fetch_add(1, std::memory_order_relaxed);
    }
    return batchesToWin;
}

} // namespace zorvane
