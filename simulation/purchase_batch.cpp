#include "simulation/purchase_batch.h"

#include <algorithm>

namespace zorvane {
namespace {

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

PurchaseBatch::PurchaseBatch(RandomSource& random, BatchView& view)
    : random_(random)
    , view_(view)
{
}

void PurchaseBatch::run(std::int32_t totalPersonTimes, std::int32_t personTimes, SimulatorTallies& tallies)
{
    // Buying stops early when the pool runs empty (more person-times asked than the goods have).
    const std::int64_t purchases = std::clamp<std::int64_t>(personTimes, 0, std::max(totalPersonTimes, 0));
    const bool won = buy(totalPersonTimes, purchases);

    const bool showsTexts = view_.showsTexts();
    if (showsTexts)
        view_.setTitle(texts_.title(winningNumber_));
    tallies.batchCount = wrappingAdd(tallies.batchCount, 1);
    tallies.totalSpent = wrappingAdd(tallies.totalSpent, personTimes);
    if (showsTexts) {
        view_.setSpentText(texts_.spent(tallies.totalSpent));
        view_.appendLog(texts_.logLine(tallies.batchCount));
    }

    if (purchases == 0)
        return;
    if (won) {
        view_.showInfo(kWinText);
        tallies.wonFlag = 1;
    } else {
        tallies.wonFlag = 0;
    }
}

bool PurchaseBatch::buy(std::int32_t totalPersonTimes, std::int64_t purchases)
{
    winnable_.reset(totalPersonTimes);
    std::int32_t poolSize = std::max(totalPersonTimes, 0);
    std::int64_t purchase = 0;
    std::uint32_t latestMilliseconds = 0;
    // Reading the clock costs more than the rest of a purchase, so it is read before the first
    // purchase and then before every kPurchasesPerClockReading-th, and each purchase reseeds from the
    // latest value read. The rules ask for any count of milliseconds from a fixed start, and a value
    // read a few microseconds ago is such a count, just as the coarse clock's value, itself up to a
    // few milliseconds old, is: the results are exactly those of reseeding from a clock that shows,
    // at each purchase, the latest value read at or before it. The purchases skipped at the end of a
    // batch take no time at all, so they reseed from the latest value too. The reading is taken
    // outside the loop over the purchases that share it, which then makes no call.
    while (purchase < purchases && winnable_.unsold() > 0) {
        const std::uint32_t milliseconds = random_.readClock();
        latestMilliseconds = milliseconds;
        const std::int64_t count = std::min(purchases - purchase, kPurchasesPerClockReading);
        std::int64_t made = 0;
        // While the pool stays wider than the generator's outputs, a draw needs no division.
        if (poolSize - count >= RandomSource::kOutputMask) {
            made = winnable_.addWhileUnsold(count, [&] {
                random_.reseed(milliseconds);
                return random_.drawPositionInWidePool();
            });
            poolSize -= static_cast<std::int32_t>(made);
        } else {
            made = winnable_.addWhileUnsold(count, [&] {
                random_.reseed(milliseconds);
                return random_.drawPosition(poolSize--);
            });
        }
        purchase += made;
    }
    // Every number that could win is bought: the rest of the purchases only move the generator.
    random_.advanceThroughPurchases(purchases - purchase, poolSize, latestMilliseconds);
    winningNumber_ = random_.drawInRange(1, totalPersonTimes);
    return winnable_.bought(winningNumber_);
}

} // namespace zorvane
