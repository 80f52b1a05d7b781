#pragma once

#include "simulation/random_source.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zorvane {

// What the win check needs of a batch's purchases, in place of the numbers bought: the
// positions of the purchases that bought a number that can win, in order, and how many such
// numbers are still unsold. See winnable_purchases.cpp for why that is enough.
class WinnablePurchases {
public:
    // A winning number never exceeds this (a draw adds at most 32767 to 1).
    static constexpr std::int32_t kHighestWinningNumber = RandomSource::kOutputCount;

    // A new batch over the pool 1..totalPersonTimes (empty below 1).
    void reset(std::int32_t totalPersonTimes);

    // The purchase at `position` of the pool (1-based). Requires unsold() > 0.
    void add(std::int32_t position)
    {
        addWhileUnsold(1, [position] { return position; });
    }

    // Up to `count` purchases, each at the position `nextPosition()` gives, until every number
    // that can win is sold; returns how many were made.
    template <typename NextPosition>
    std::int64_t addWhileUnsold(std::int64_t count, NextPosition nextPosition)
    {
        // When the whole pool can win, every position lies among the unsold numbers that can: each
        // purchase counts, and the loop need not compare.
        if (wholePoolCanWin_) {
            const std::int32_t made = static_cast<std::int32_t>(std::min<std::int64_t>(count, unsold_));
            for (std::int32_t i = 0; i < made; ++i)
                positions_[static_cast<std::size_t>(count_ + i)] = static_cast<std::uint16_t>(nextPosition());
            count_ += made;
            unsold_ -= made;
            return made;
        }
        // The counts live in locals during the loop, and a position that counts is at most
        // unsold() <= 32768, so it is kept in 16 bits: the loop's only other store, a 16-bit one,
        // cannot change the counts or the caller's generator, which can all stay in registers.
        std::int32_t counted = count_;
        std::int32_t unsold = unsold_;
        std::int64_t made = 0;
        for (; made < count && unsold > 0; ++made) {
            const std::int32_t position = nextPosition();
            // Written whether it counts or not, so that the loop has no branch on the data.
            positions_[static_cast<std::size_t>(counted)] = static_cast<std::uint16_t>(position);
            const bool winnable = position <= unsold;
            counted += static_cast<std::int32_t>(winnable);
            unsold -= static_cast<std::int32_t>(winnable);
        }
        count_ = counted;
        unsold_ = unsold;
        return made;
    }

    // How many of the numbers that can win are still unsold.
    std::int32_t unsold() const { return unsold_; }

    bool bought(std::int32_t number) const;

private:
    std::array<std::uint16_t, kHighestWinningNumber + 1> positions_{};
    std::int32_t count_ = 0;
    std::int32_t winnableAtStart_ = 0;
    std::int32_t unsold_ = 0;
    bool wholePoolCanWin_ = false;
};

} // namespace zorvane
