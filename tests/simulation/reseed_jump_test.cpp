#include "simulation/reseed_jump.h"

#include <gtest/gtest.h>

#include <random>

namespace zorvane {
namespace {

ReseedJump stepReseeds(std::uint32_t milliseconds, std::uint32_t offset, std::uint64_t count)
{
    std::uint32_t seed = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        seed = milliseconds + offset;
        offset += (seed & 0xFFu) + 100u;
    }
    return {seed, offset};
}

void expectJumpMatchesSteps(std::uint32_t milliseconds, std::uint32_t offset, std::uint64_t count)
{
    const ReseedJump jumped = jumpReseeds(milliseconds, offset, count);
    const ReseedJump stepped = stepReseeds(milliseconds, offset, count);
    ASSERT_EQ(jumped.lastSeed, stepped.lastSeed)
        << "T " << milliseconds << " offset " << offset << " count " << count;
    ASSERT_EQ(jumped.offset, stepped.offset)
        << "T " << milliseconds << " offset " << offset << " count " << count;
}

// The low bytes decide how many reseeds pass before the steady state, so every pair of them is
// tried, with counts that end before, at and after it; the high bytes vary with them.
TEST(ReseedJumpTest, MatchesSteppingForEveryLowBytePair)
{
    std::mt19937 random(8);
    for (std::uint32_t clockLow = 0; clockLow < 256; ++clockLow) {
        for (std::uint32_t offsetLow = 0; offsetLow < 256; ++offsetLow) {
            const std::uint32_t milliseconds = (static_cast<std::uint32_t>(random()) & ~0xFFu) | clockLow;
            const std::uint32_t offset = (static_cast<std::uint32_t>(random()) & ~0xFFu) | offsetLow;
            for (const std::uint64_t count : {1u, 2u, 3u, 7u, 8u, 9u, 10u, 40u})
                expectJumpMatchesSteps(milliseconds, offset, count);
        }
    }
}

TEST(ReseedJumpTest, MatchesSteppingOverLongRuns)
{
    std::mt19937_64 random(20261216);
    for (int round = 0; round < 20; ++round) {
        const auto milliseconds = static_cast<std::uint32_t>(random());
        const auto offset = static_cast<std::uint32_t>(random());
        expectJumpMatchesSteps(milliseconds, offset, random() % 3'000'000 + 1);
    }
    // The longest a batch can jump, where 256 per reseed wraps the offset many times over.
    expectJumpMatchesSteps(0xFFFFFFF0u, 0x12345678u, 2147483647u);
}

} // namespace
} // namespace zorvane
