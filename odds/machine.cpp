/*
 * Converts machine times between picoseconds and what people enter or read: a purchase rate
 * becomes a Machine, and a Machine becomes a sentence or a reason for refusal. Both texts get
 * their figures from picosecondsIn, which uses integers throughout, so they show exact decimals.
 */
#include "odds/machine.h"

namespace zorvane {

Machine machineOfPurchaseRate(std::uint64_t purchasesPerMillisecond)
{
    // Multiplies first and adds half the divisor, which rounds to the nearest picosecond. At a
    // rate of 3, one purchase is 333,333,333 and 63 are exactly 21,000,000,000, not 63 times the
    // rounded figure.
    const auto perPurchases = [purchasesPerMillisecond](std::uint64_t purchases) {
        return (purchases * kPicosecondsPerMillisecond + purchasesPerMillisecond / 2)
               / purchasesPerMillisecond;
    };
    return {kPicosecondsPerMillisecond, perPurchases(1), perPurchases(kPurchasesPerRateBatch - 1)};
}

std::optional<std::string> machineRefusalReason(const Machine& machine)
{
    if (machine.tickPicoseconds < kLeastTick || machine.tickPicoseconds > kMostTick)
        return "时钟一跳应在 " + picosecondsIn(kLeastTick, kPicosecondsPerMillisecond) + " 到 "
               + picosecondsIn(kMostTick, kPicosecondsPerMillisecond) + " 毫秒之间。";
    if (machine.purchasePicoseconds < 1 || machine.purchasePicoseconds > kMostPurchaseTime)
        return "每次购买的用时应在 " + picosecondsIn(1, kPicosecondsPerNanosecond) + " 到 "
               + picosecondsIn(kMostPurchaseTime, kPicosecondsPerNanosecond) + " 纳秒之间。";
    // Zero is allowed here but not for a purchase, so every batch still moves the clock on.
    if (machine.batchPicoseconds > kMostBatchTime)
        return "每批的其余用时应在 0 到 " + picosecondsIn(kMostBatchTime, kPicosecondsPerMicrosecond)
               + " 微秒之间。";
    return std::nullopt;
}

std::string machineText(const Machine& machine)
{
    return "时钟每 " + picosecondsIn(machine.tickPicoseconds, kPicosecondsPerMillisecond)
           + " 毫秒一跳，每次购买 " + picosecondsIn(machine.purchasePicoseconds, kPicosecondsPerNanosecond)
           + " 纳秒，每批另需 " + picosecondsIn(machine.batchPicoseconds, kPicosecondsPerMicrosecond)
           + " 微秒";
}

std::string picosecondsIn(std::uint64_t picoseconds, std::uint64_t picosecondsPerUnit)
{
    std::string text = std::to_string(picoseconds / picosecondsPerUnit);
    std::uint64_t rest = picoseconds % picosecondsPerUnit;
    if (rest == 0)
        return text;
    text += '.';
    // Writes one digit per place until nothing is left: a rest of 50,000,000 in milliseconds gives
    // 0, then 5, so ".05". The unit must be a power of ten for the places to come out exactly.
    for (std::uint64_t place = picosecondsPerUnit / 10; rest != 0; place /= 10) {
        text += static_cast<char>('0' + rest / place);
        rest %= place;
    }
    return text;
}

} // namespace zorvane
