#include "number_pool.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace zorvane {

void NumberPool::reset(std::int32_t totalPersonTimes)
{
    if (treeInUse_)
        clearTakenMarks();
    treeInUse_ = false;
    takenList_.clear();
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
    if (!treeInUse_) {
        if (takenList_.size() < kListLimit)
            return takeFromList(position);
        moveListIntoTree();
    }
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

std::int32_t NumberPool::takeFromList(std::int32_t position)
{
    // With taken slots t0 < t1 < ..., slot t_i has t_i - i free slots before it; the wanted slot
    // follows exactly the taken slots whose free count is below `position`.
    const std::int32_t freeBefore = position - 1;
    const std::int32_t* taken = takenList_.data();
    const auto count = static_cast<std::int32_t>(takenList_.size());
    std::int32_t passed = 0;
    for (std::int32_t i = 0; i < count; ++i)
        passed += static_cast<std::int32_t>(taken[i] - i <= freeBefore);
    const std::int32_t slot = freeBefore + passed;
    takenList_.insert(takenList_.begin() + passed, slot);
    usedSlots_ = std::max(usedSlots_, slot + 1);
    --size_;
    return valueOfSlot(slot);
}

void NumberPool::moveListIntoTree()
{
    treeInUse_ = true;
    takenInFront_ = 0;
    for (const std::int32_t slot : takenList_)
        markTaken(slot);
    takenList_.clear();
}

std::int32_t NumberPool::valueOfSlot(std::int32_t slot) const
{
    return slot < explicitCount_ ? explicitValues_[static_cast<std::size_t>(slot)]
                                 : tailBase_ + (slot - explicitCount_);
}

std::int32_t NumberPool::findPresentSlot(std::int32_t position) const
{
    // Binary lifting: the longest prefix of slots holding fewer than `position` present numbers.
    // The answer lies below slotCapacity_, so the first step is half of it. Written without
    // branches on the data: each step is a coin toss for the branch predictor.
    std::int32_t prefix = 0;
    std::int32_t takenInPrefix = 0;
    for (std::int32_t step = slotCapacity_ >> 1; step > 0; step >>= 1) {
        const std::int32_t next = prefix + step;
        const std::int32_t taken = takenInPrefix + takenTree_[static_cast<std::size_t>(next)];
        const bool advance = next - taken < position;
        prefix = advance ? next : prefix;
        takenInPrefix = advance ? taken : takenInPrefix;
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
