#pragma once

// The search of SlotBitmap, written once and compiled twice: in slot_bitmap.cpp for any
// processor and in slot_bitmap_bmi2.cpp with BMI2 and POPCNT. Only those two files include it,
// and everything here has internal linkage, so neither copy can stand in for the other.

#include "simulation/slot_bitmap.h"

#include <bit>

namespace zorvane {
namespace {

// The rank-th member: the blocks whose running count falls short of the rank come before its
// block, and within the block the words whose counts, added up, fall short come before its word.
// Both counts are taken without a branch on the data, since each comparison is a coin toss.
template <int (*selectInWord)(std::uint64_t, int)>
std::int32_t searchRanked(const std::uint64_t* words, const std::int32_t* blockEnds, std::int32_t usedBlocks,
                          std::int32_t rank)
{
    std::int32_t block = 0;
    for (std::int32_t b = 0; b < usedBlocks; ++b)
        block += static_cast<std::int32_t>(blockEnds[b] < rank);
    std::int32_t remaining = rank - (block == 0 ? 0 : blockEnds[block - 1]);

    const std::uint64_t* blockWords = words + block * SlotBitmap::kWordsPerBlock;
    std::int32_t word = 0;
    std::int32_t before = 0;
    std::int32_t running = 0;
    for (std::int32_t i = 0; i < SlotBitmap::kWordsPerBlock; ++i) {
        const int members = std::popcount(blockWords[i]);
        running += members;
        // Running counts only grow, so the words that fall short are exactly the first `word`.
        const bool fallsShort = running < remaining;
        word += static_cast<std::int32_t>(fallsShort);
        before += fallsShort ? members : 0;
    }
    remaining -= before;
    return (block * SlotBitmap::kWordsPerBlock + word) * SlotBitmap::kWordBits
           + selectInWord(blockWords[word], remaining);
}

} // namespace
} // namespace zorvane
