#pragma once

#include <bit>
#include <cstdint>

namespace zorvane {

// How the position of the k-th set bit of a 64-bit word is found.
enum class WordSelect {
    // Whole bytes by their bit counts, then bit by bit: any processor.
    Portable,
    // pdep deposits a single 1 on the k-th set bit, tzcnt reads its position: one instruction
    // each where BMI2 runs them in hardware.
    Bmi2,
};

// Bmi2 where this build has it and the processor runs pdep in hardware (AMD before Zen 3 runs it
// in microcode, hundreds of cycles); Portable otherwise. A build without the BMI2 search (another
// processor family, or the copy of the core that tests the portable path) is always Portable.
WordSelect fastestWordSelect();

// Whether this build and processor can run `select` at all; Portable always can.
bool canRunWordSelect(WordSelect select);

// The position (0..63) of the rank-th (1-based) set bit of `word`; requires
// 1 <= rank <= popcount(word).
inline int selectInWordPortable(std::uint64_t word, int rank)
{
    int shift = 0;
    for (int inByte = std::popcount(word & 0xFFu); inByte < rank; inByte = std::popcount((word >> shift) & 0xFFu)) {
        rank -= inByte;
        shift += 8;
    }
    std::uint64_t rest = word >> shift;
    for (; rank > 1; --rank)
        rest &= rest - 1;
    return shift + std::countr_zero(rest);
}

} // namespace zorvane
