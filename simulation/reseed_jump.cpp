#include "simulation/reseed_jump.h"

namespace zorvane {

// One reseed at clock value T with offset a seeds T + a and leaves a + ((T + a) mod 256) + 100.
// Write x = (T + a) mod 256 for the low byte of the next seed. One reseed turns x into
// (T + a + x + 100) mod 256 = (2x + 100) mod 256, and 156 is the one value this keeps:
// 2 * 156 + 100 = 412 = 156 + 256. Moreover (2x + 100) - 156 = 2 (x - 156) mod 256, so after
// j reseeds x - 156 has been doubled j times, and 2^8 = 0 mod 256: at most eight reseeds bring x
// to 156. From then on every reseed adds exactly 156 + 100 = 256 to the offset, so the next
// n reseeds add 256 n, and the last of them seeds T plus the offset before it.
ReseedJump jumpReseeds(std::uint32_t milliseconds, std::uint32_t offset, std::uint64_t count)
{
    constexpr std::uint32_t kSteadyLowByte = 156;
    std::uint32_t seed = 0;
    while (count > 0 && ((milliseconds + offset) & 0xFFu) != kSteadyLowByte) {
        seed = milliseconds + offset;
        offset += (seed & 0xFFu) + 100u;
        --count;
    }
    if (count > 0) {
        // Only the low 32 bits of 256 (count - 1) matter: the offset wraps at 2^32.
        offset += static_cast<std::uint32_t>(count - 1) * 256u;
        seed = milliseconds + offset;
        offset += 256u;
    }
    return {seed, offset};
}

} // namespace zorvane
