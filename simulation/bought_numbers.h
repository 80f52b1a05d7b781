#pragma once

#include "simulation/random_source.h"

#include <array>
#include <cstdint>

namespace zorvane {

// What the win check needs of the numbers bought in a batch. A winning number never exceeds
// kHighestWinningNumber (a draw adds at most 32767 to 1), so only those numbers are remembered.
class BoughtNumbers {
public:
    static constexpr std::int32_t kHighestWinningNumber = RandomSource::kOutputCount;

    void clear();
    void add(std::int32_t number);
    // Counts numbers bought once every possible winning number is bought already: none of them
    // can change the win check.
    void addUnremembered(std::int64_t count) { count_ += count; }

    bool contains(std::int32_t winningNumber) const;
    std::int64_t count() const { return count_; }
    // How many of 1..kHighestWinningNumber have been bought.
    std::int32_t rememberedCount() const { return remembered_; }

private:
    static constexpr std::int32_t kWords = kHighestWinningNumber / 64 + 1;

    std::array<std::uint64_t, kWords> bought_{};
    std::int32_t touchedWords_ = 0; // words beyond it are clear, so clearing stays short
    std::int64_t count_ = 0;
    std::int32_t remembered_ = 0;
};

} // namespace zorvane
