#pragma once

#include "random_source.h"

#include <cstdint>
#include <vector>

namespace zorvane {

// The numbers 1..N not yet bought in a batch, in ascending order, taken out by position.
//
// A position never exceeds kMaxPosition, the most a single draw can produce, so only the front
// of the pool is ever touched: the smallest kMaxPosition unsold numbers, behind which every number
// up to N is still unsold. The front is held as slots. While few are taken, the taken slots are a
// short sorted list that a linear scan searches fastest; past kListLimit they move into a
// Fenwick tree, which keeps each purchase at O(log kMaxPosition) and the memory bounded whatever
// N and M are. Storage is kept between batches; reset() clears only what the last batch touched.
class NumberPool {
public:
    static constexpr std::int32_t kMaxPosition = RandomSource::kOutputCount;

    // Starts a new pool 1..totalPersonTimes (empty below 1).
    void reset(std::int32_t totalPersonTimes);

    std::int32_t size() const { return size_; }

    // Removes and returns the number at `position` (1-based); the numbers behind it move up.
    // Requires 1 <= position <= min(size(), kMaxPosition).
    std::int32_t takeAt(std::int32_t position);

private:
    static constexpr std::int32_t kMaxSlots = 2 * kMaxPosition;
    static constexpr std::size_t kListLimit = 256;

    std::int32_t takeFromList(std::int32_t position);
    void moveListIntoTree();
    std::int32_t valueOfSlot(std::int32_t slot) const;
    std::int32_t findPresentSlot(std::int32_t position) const;
    void markTaken(std::int32_t slot);
    void compact();
    void clearTakenMarks();

    std::int32_t size_ = 0;
    std::int32_t slotCapacity_ = 0; // a power of two, at most kMaxSlots
    std::int32_t usedSlots_ = 0;    // slots 0..usedSlots_-1 form the front
    std::int32_t takenInFront_ = 0;
    std::int32_t explicitCount_ = 0; // slots below this hold explicitValues_
    std::int32_t tailBase_ = 1;      // the value of slot explicitCount_; later slots count up from it

    bool treeInUse_ = false;
    std::vector<std::int32_t> takenList_; // ascending taken slots while the tree is not in use
    std::vector<std::int32_t> takenTree_; // Fenwick tree over slots, 1-based
    std::vector<std::uint8_t> taken_;
    std::vector<std::int32_t> explicitValues_;
    std::vector<std::int32_t> takenSlots_; // since the last clear, so clearing stays cheap
};

} // namespace zorvane
