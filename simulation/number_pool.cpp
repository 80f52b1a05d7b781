#include "number_pool.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace zorvane {

void NumberPool::reset(std::int32_t totalPersonTimes)
{
    clearTakenMarks();
    size_ = std::max<std::int32_t>(totalPersonTimes, 0);
    slotCapacity_ = static_cast<std::int32_t>(
        std::bit_ceil(static_cast<std::uint32_t>(std::clamp<std::int32_t>(size_, 1, kMaxSlots))));
    if (static_cast<std::int32_t>(taken_.size()) < slotCapacity_) {
        takenTree_.resize(static_cast<std::size_t>(slotCapacity_) + 1, 0);
        taken_.resize(static_cast<std::size_t>(slotCapacity_), 0);
    }
    usedSlots_ = 0;
    takenInFront_ = 0;
    explicitCount_ = 0;
    tailBase_ = 1;
}

std::int32_t NumberPool::takeAt(std::int32_t position)
{
    assert(position >= 1 && position <= std::min(size_, kMaxPosition));
    const std::int32_t presentInFront = usedSlots_ - takenInFront_;
    std::int32_t slot = 0;
    if (position <= presentInFront) {
        slot = findPresentSlot(position);
    } else {
        if (usedSlots_ + (position - presentInFront) > slotCapacity_)
            compact();
        slot = usedSlots_ + (position - (usedSlots_ - takenInFront_)) - 1;
        usedSlots_ = slot + 1;
    }
    const std::int32_t value = valueOfSlot(slot);
    markTaken(slot);
    --size_;
    return value;
}

std::int32_t NumberPool::valueOfSlot(std::int32_t slot) const
{
    return slot < explicitCount_ ? explicitValues_[static_cast<std::size_t>(slot)]
                                 : tailBase_ + (slot - explicitCount_);
}

std::int32_t NumberPool::findPresentSlot(std::int32_t position) const
{
    // Binary lifting: the largest prefix of slots holding fewer than `position` present numbers.
    std::int32_t prefix = 0;
    std::int32_t takenInPrefix = 0;
    for (std::int32_t step = slotCapacity_; step > 0; step >>= 1) {
        const std::int32_t next = prefix + step;
        if (next > slotCapacity_)
            continue;
        const std::int32_t taken = takenInPrefix + takenTree_[static_cast<std::size_t>(next)];
        if (next - taken < position) {
            prefix = next;
            takenInPrefix = taken;
        }
    }
    return prefix; // the 0-based slot right after that prefix
}

void NumberPool::markTaken(std::int32_t slot)
{
    taken_[static_cast<std::size_t>(slot)] = 1;
    for (std::int32_t node = slot + 1; node <= slotCapacity_; node += node & -node)
        ++takenTree_[static_cast<std::size_t>(node)];
    ++takenInFront_;
    takenSlots_.push_back(slot);
}

void NumberPool::compact()
{
    // Every number bought so far lay in the front, so the unsold numbers of the front stay the
    // smallest unsold ones; they move to explicit slots and the tail continues behind them.
    const std::int32_t nextTailValue = tailBase_ + (usedSlots_ - explicitCount_);
    if (static_cast<std::int32_t>(explicitValues_.size()) < kMaxPosition)
        explicitValues_.resize(kMaxPosition);
    std::int32_t kept = 0;
    for (std::int32_t slot = 0; slot < usedSlots_; ++slot) {
        if (!taken_[static_cast<std::size_t>(slot)])
            explicitValues_[static_cast<std::size_t>(kept++)] = valueOfSlot(slot);
    }
    clearTakenMarks();
    explicitCount_ = kept;
    tailBase_ = nextTailValue;
    usedSlots_ = kept;
    takenInFront_ = 0;
}

void NumberPool::clearTakenMarks()
{
    const auto touched = static_cast<std::int64_t>(takenSlots_.size());
    const std::int64_t perSlotCost = std::bit_width(static_cast<std::uint32_t>(slotCapacity_)) + 1;
    if (touched * perSlotCost < slotCapacity_) {
        for (const std::int32_t slot : takenSlots_) {
            taken_[static_cast<std::size_t>(slot)] = 0;
            for (std::int32_t node = slot + 1; node <= slotCapacity_; node += node & -node)
                takenTree_[static_cast<std::size_t>(node)] = 0;
        }
    } else {
        std::fill(takenTree_.begin(), takenTree_.end(), 0);
        std::fill(taken_.begin(), taken_.end(), 0);
    }
    takenSlots_.clear();
}

} // namespace zorvane
