#pragma once

#include "random_source.h"

#include <array>
#include <cstdint>

namespace zorvane {

// What the win check needs of a batch's purchases when nobody watches the numbers bought: the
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
        // Written whether it counts or not, so that the loop has no branch on the data.
        positions_[static_cast<std::size_t>(count_)] = position;
        const bool winnable = position <= unsold_;
        count_ += static_cast<std::int32_t>(winnable);
        unsold_ -= static_cast<std::int32_t>(winnable);
    }

    // How many of the numbers that can win are still unsold.
    std::int32_t unsold() const { return unsold_; }

    bool bought(std::int32_t number) const;

private:
    std::array<std::int32_t, kHighestWinningNumber + 1> positions_{};
    std::int32_t count_ = 0;
    std::int32_t winnableAtStart_ = 0;
    std::int32_t unsold_ = 0;
};

} // namespace zorvane
