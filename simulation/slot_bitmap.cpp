#include "simulation/slot_bitmap.h"

#include "simulation/slot_search.h"

#include <algorithm>

namespace zorvane {

#if defined(ZORVANE_HAS_BMI2_SEARCH)
extern const SlotBitmap::Search kSlotSearchBmi2;
#endif

namespace {

SlotBitmap::Search searchFor(WordSelect select)
{
#if defined(ZORVANE_HAS_BMI2_SEARCH)
    if (select == WordSelect::Bmi2 && canRunWordSelect(select))
        return kSlotSearchBmi2;
#endif
    static_cast<void>(select);
    return searchRanked<selectInWordPortable>;
}

} // namespace

SlotBitmap::SlotBitmap(WordSelect select)
    : search_(searchFor(select))
{
}

void SlotBitmap::fill(std::int32_t slots)
{
    // Only the blocks the last and the next fill use are ever written.
    const std::int32_t oldWords = usedBlocks_ * kWordsPerBlock;
    usedBlocks_ = (slots + kBlockBits - 1) / kBlockBits;
    const std::int32_t fullWords = slots / kWordBits;
    std::fill_n(words_.begin(), fullWords, ~std::uint64_t{0});
    std::int32_t word = fullWords;
    if (slots % kWordBits != 0)
        words_[static_cast<std::size_t>(word++)] = (std::uint64_t{1} << (slots % kWordBits)) - 1;
    std::fill(words_.begin() + word, words_.begin() + std::max(word, std::max(oldWords, usedBlocks_ * kWordsPerBlock)),
              std::uint64_t{0});
    for (std::int32_t block = 0; block < usedBlocks_; ++block)
        blockEnds_[static_cast<std::size_t>(block)] = std::min(slots, (block + 1) * kBlockBits);
}

std::int32_t SlotBitmap::takeRanked(std::int32_t rank)
{
    const std::int32_t slot = search_(words_.data(), blockEnds_.data(), usedBlocks_, rank);
    words_[static_cast<std::size_t>(slot / kWordBits)] &= ~(std::uint64_t{1} << (slot % kWordBits));
    // Over every used block, so the loop's length is the same for each purchase of a batch and
    // its exit is never mispredicted; the compiler vectorizes it.
    const std::int32_t firstBlock = slot / kBlockBits;
    const std::int32_t usedBlocks = usedBlocks_;
    std::int32_t* const blockEnds = blockEnds_.data();
    for (std::int32_t block = 0; block < usedBlocks; ++block)
        blockEnds[block] -= static_cast<std::int32_t>(block >= firstBlock);
    return slot;
}

} // namespace zorvane
