/*
 * Checks the bitmap that finds and removes the slot of a given rank, and the word-level search
 * beneath it, against slow models that are easy to trust by reading. Single words are compared
 * with a bit-by-bit scan, and whole bitmaps with a sorted vector. Ranks count from 1 and slots
 * from 0, so rank r matches index r - 1 in the vector.
 */
#include "simulation/slot_bitmap.h"
#include "simulation/word_select.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <vector>

namespace zorvane {
namespace {

// The BMI2 search is added only where the processor supports it, since executing it elsewhere
// would be an illegal instruction.
std::vector<WordSelect> runnableSelects()
{
    std::vector<WordSelect> selects{WordSelect::Portable};
    if (canRunWordSelect(WordSelect::Bmi2))
        selects.push_back(WordSelect::Bmi2);
    return selects;
}

// Counts rank down at set bits only, because the && skips the decrement for clear ones. Word
// 0b1010 with rank 2 gives bit 3; a rank above the number of set bits gives -1.
int selectBitByBit(std::uint64_t word, int rank)
{
    for (int bit = 0; bit < 64; ++bit) {
        if ((word >> bit & 1u) != 0 && --rank == 0)
            return bit;
    }
    return -1;
}

TEST(WordSelectTest, PortableFindsEveryRankOfDenseSparseAndEdgeWords)
{
    std::mt19937_64 random(64);
    std::vector<std::uint64_t> words{~std::uint64_t{0}, 1, std::uint64_t{1} << 63, 0x8000000000000001u,
                                     0x00FF00FF00FF00FFu, 0xFF00000000000000u};
    // Combining two random words leaves about a quarter of the bits set, three about an eighth.
    for (int i = 0; i < 2000; ++i)
        words.push_back(random() & random() & (i % 2 == 0 ? ~std::uint64_t{0} : random()));
    for (const std::uint64_t word : words) {
        for (int rank = 1; rank <= std::popcount(word); ++rank)
            ASSERT_EQ(selectInWordPortable(word, rank), selectBitByBit(word, rank)) << std::hex << word << " " << rank;
    }
}

// Both searches against a plain sorted list of the members, over fills of every shape: one
// block, a partial last word, the whole capacity; and taking until nothing is left.
TEST(SlotBitmapTest, TakesTheSameSlotsAsASortedList)
{
    for (const WordSelect select : runnableSelects()) {
        // One bitmap serves all sizes in turn, so each fill also has to replace what the previous
        // one left.
        SlotBitmap bitmap(select);
        for (const std::int32_t slots : {1, 63, 64, 65, 511, 512, 513, 7088, 32768, SlotBitmap::kCapacity}) {
            SCOPED_TRACE(::testing::Message() << "select " << static_cast<int>(select) << " slots " << slots);
            std::mt19937 random(static_cast<unsigned>(slots));
            bitmap.fill(slots);
            std::vector<std::int32_t> members(static_cast<std::size_t>(slots));
            for (std::int32_t i = 0; i < slots; ++i)
                members[static_cast<std::size_t>(i)] = i;
            while (!members.empty()) {
                ASSERT_EQ(bitmap.count(), static_cast<std::int32_t>(members.size()));
                const auto rank = std::uniform_int_distribution<std::int32_t>(
                    1, static_cast<std::int32_t>(members.size()))(random);
                ASSERT_EQ(bitmap.takeRanked(rank), members[static_cast<std::size_t>(rank - 1)]);
                members.erase(members.begin() + (rank - 1));
            }
            EXPECT_EQ(bitmap.count(), 0);
        }
    }
}

TEST(SlotBitmapTest, ARefillForgetsEverySlotOfTheLastFill)
{
    SlotBitmap bitmap;
    bitmap.fill(SlotBitmap::kCapacity);
    bitmap.takeRanked(1);
    // Slot 0, taken just before, must be back, and the slots from 100 upwards must be gone.
    bitmap.fill(100);
    EXPECT_EQ(bitmap.count(), 100);
    std::vector<std::int32_t> visited;
    bitmap.forEachMember([&](std::int32_t slot) { visited.push_back(slot); });
    ASSERT_EQ(visited.size(), 100u);
    EXPECT_EQ(visited.front(), 0);
    EXPECT_EQ(visited.back(), 99);
    EXPECT_EQ(bitmap.takeRanked(100), 99);
}

} // namespace
} // namespace zorvane
