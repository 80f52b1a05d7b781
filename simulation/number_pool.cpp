#include "simulation/number_pool.h"

#include <algorithm>
#include <cassert>

namespace zorvane {

NumberPool::NumberPool(WordSelect select)
    : slots_(select)
{
}

void NumberPool::reset(std::int32_t totalPersonTimes)
{
    size_ = std::max<std::int32_t>(totalPersonTimes, 0);
    windowSlots_ = std::min(size_, SlotBitmap::kCapacity);
    explicitCount_ = 0;
    tailBase_ = 1;
    slots_.fill(windowSlots_);
}

std::int32_t NumberPool::takeAt(std::int32_t position)
{
    assert(position >= 1 && position <= std::min(size_, kMaxPosition));
    if (position > slots_.count())
        compact();
    const std::int32_t slot = slots_.takeRanked(position);
    --size_;
    return valueOfSlot(slot);
}

std::int32_t NumberPool::valueOfSlot(std::int32_t slot) const
{
    return slot < explicitCount_ ? explicitValues_[static_cast<std::size_t>(slot)]
                                 : tailBase_ + (slot - explicitCount_);
}

void NumberPool::compact()
{
    // Every number bought so far lay in the window, so its unsold numbers stay the smallest
    // unsold ones; they move to the explicit slots, in order, and the tail continues behind them.
    // A slot is read before any write reaches it: the k-th unsold slot is never below slot k.
    const std::int32_t nextTailValue = tailBase_ + (windowSlots_ - explicitCount_);
    explicitValues_.resize(static_cast<std::size_t>(kMaxPosition));
    std::int32_t kept = 0;
    slots_.forEachMember([&](std::int32_t slot) { explicitValues_[static_cast<std::size_t>(kept++)] = valueOfSlot(slot); });
    explicitCount_ = kept;
    tailBase_ = nextTailValue;
    windowSlots_ = std::min(size_, SlotBitmap::kCapacity);
    slots_.fill(windowSlots_);
}

} // namespace zorvane
