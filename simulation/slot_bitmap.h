#pragma once

#include "simulation/random_source.h"
#include "simulation/word_select.h"

#include <array>
#include <cstdint>

namespace zorvane {

// A set of slots 0..kCapacity-1 that finds its r-th member in a few steps and forgets it. Bits in
// 64-bit words, and per block of eight words the running count of members up to its end, so
// finding the r-th member is a count over the blocks, a count over one block's eight words and a
// select within one word; forgetting one is a bit and a decrement of the later blocks' counts.
class SlotBitmap {
public:
    static constexpr std::int32_t kCapacity = 2 * RandomSource::kOutputCount;
    static constexpr std::int32_t kWordBits = 64;
    static constexpr std::int32_t kWordsPerBlock = 8;
    static constexpr std::int32_t kBlockBits = kWordBits * kWordsPerBlock;
    static constexpr std::int32_t kWords = kCapacity / kWordBits;
    static constexpr std::int32_t kBlocks = kWords / kWordsPerBlock;

    explicit SlotBitmap(WordSelect select = fastestWordSelect());

    // Members become exactly 0..slots-1 (0 <= slots <= kCapacity).
    void fill(std::int32_t slots);
    std::int32_t count() const { return usedBlocks_ == 0 ? 0 : blockEnds_[static_cast<std::size_t>(usedBlocks_ - 1)]; }
    // Removes and returns the rank-th smallest member (1-based); requires 1 <= rank <= count().
    std::int32_t takeRanked(std::int32_t rank);

    // Calls visit(slot) for every member in ascending order.
    template <typename Visit>
    void forEachMember(Visit visit) const
    {
        for (std::int32_t word = 0; word < usedBlocks_ * kWordsPerBlock; ++word) {
            for (std::uint64_t bits = words_[static_cast<std::size_t>(word)]; bits != 0; bits &= bits - 1)
                visit(word * kWordBits + std::countr_zero(bits));
        }
    }

    using Search = std::int32_t (*)(const std::uint64_t* words, const std::int32_t* blockEnds,
                                    std::int32_t usedBlocks, std::int32_t rank);

private:
    std::array<std::uint64_t, kWords> words_{};
    std::array<std::int32_t, kBlocks> blockEnds_{};
    std::int32_t usedBlocks_ = 0;
    Search search_;
};

} // namespace zorvane
