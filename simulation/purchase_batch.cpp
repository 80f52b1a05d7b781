#include "purchase_batch.h"

#include "number_readers.h"

#include <algorithm>

namespace zorvane {
namespace {

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

std::string winningNumberCaption(std::int32_t winningNumber)
{
    return "Zorvane    本次中奖号：" + integerToText(winningNumber);
}

std::string spentText(std::int32_t totalSpent)
{
    return "共花" + integerToText(totalSpent) + "元";
}

std::string batchLogLine(std::int32_t batchNumber)
{
    return "正在第" + integerToText(batchNumber) + "购买……\r\n";
}

PurchaseBatch::PurchaseBatch(RandomSource& random, BatchView& view)
    : random_(random)
    , view_(view)
{
}

void PurchaseBatch::run(std::int32_t totalPersonTimes, std::int32_t personTimes, SimulatorTallies& tallies,
                        const PurchaseObserver& observer)
{
    pool_.reset(totalPersonTimes);
    bought_.clear();

    // Buying stops early when the pool runs empty (more person-times asked than the goods have).
    const std::int64_t purchases = std::min<std::int64_t>(std::max(personTimes, 0), pool_.size());
    const std::int32_t possibleWinners = std::min(pool_.size(), BoughtNumbers::kHighestWinningNumber);

    std::int64_t made = 0;
    for (; made < purchases; ++made) {
        if (!observer && bought_.rememberedCount() == possibleWinners)
            break;
        random_.reseedFromClock();
        const std::int32_t number = pool_.takeAt(random_.drawInRange(1, pool_.size()));
        bought_.add(number);
        if (observer)
            observer(number);
    }
    // Every number that could win is bought: the rest of the purchases only move the generator.
    if (made < purchases) {
        random_.advanceThroughPurchases(purchases - made, pool_.size());
        bought_.addUnremembered(purchases - made);
    }

    const std::int32_t winningNumber = random_.drawInRange(1, totalPersonTimes);
    const bool showsTexts = view_.showsTexts();
    if (showsTexts)
        view_.setTitle(winningNumberCaption(winningNumber));

    tallies.batchCount = wrappingAdd(tallies.batchCount, 1);
    tallies.totalSpent = wrappingAdd(tallies.totalSpent, personTimes);
    if (showsTexts) {
        view_.setSpentText(spentText(tallies.totalSpent));
        view_.appendLog(batchLogLine(tallies.batchCount));
    }

    if (bought_.count() == 0)
        return;
    if (bought_.contains(winningNumber)) {
        view_.showInfo(kWinText);
        tallies.wonFlag = 1;
    } else {
        tallies.wonFlag = 0;
    }
}

} // namespace zorvane
