#pragma once

#include "simulation/random_source.h"
#include "simulation/slot_bitmap.h"
#include "simulation/word_select.h"

#include <cstdint>
#include <vector>

namespace zorvane {

// The numbers 1..N not yet bought in a batch, in ascending order, taken out by position.
//
// A position never exceeds kMaxPosition, the most a single draw can produce, so only the front
// of the pool is ever reached: the smallest kMaxPosition unsold numbers, behind which every
// number up to N is still unsold. The front lies in a window of SlotBitmap::kCapacity slots,
// twice the reach; slots below explicitCount_ hold numbers left over from earlier windows, the
// rest count up from tailBase_. When a position lies beyond the window's unsold numbers (fewer
// than kMaxPosition), the window compacts: its unsold numbers become the explicit slots and the
// tail continues behind them, which leaves at least kMaxPosition free slots, so compacting costs
// O(1) per purchase over a batch. Memory stays bounded whatever N and M are.
class NumberPool {
public:
    static constexpr std::int32_t kMaxPosition = RandomSource::kOutputCount;

    explicit NumberPool(WordSelect select = fastestWordSelect());

    // Starts a new pool 1..totalPersonTimes (empty below 1).
    void reset(std::int32_t totalPersonTimes);

    std::int32_t size() const { return size_; }

    // Removes and returns the number at `position` (1-based); the numbers behind it move up.
    // Requires 1 <= position <= min(size(), kMaxPosition).
    std::int32_t takeAt(std::int32_t position);

private:
    std::int32_t valueOfSlot(std::int32_t slot) const;
    void compact();

    SlotBitmap slots_;
    std::vector<std::int32_t> explicitValues_;
    std::int32_t size_ = 0;
    std::int32_t windowSlots_ = 0;  // slots 0..windowSlots_-1 hold numbers
    std::int32_t explicitCount_ = 0;
    std::int32_t tailBase_ = 1;     // the number in slot explicitCount_; later slots count up
};

} // namespace zorvane
