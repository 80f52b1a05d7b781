/*
 * Keeps a bitmap of the purchased numbers that could win, beside a count of all purchases.
 */
#include "simulation/bought_numbers.h"

#include <algorithm>

namespace zorvane {

void BoughtNumbers::clear()
{
    // Words from touchedWords_ on are already zero.
    std::fill_n(bought_.begin(), touchedWords_, std::uint64_t{0});
    touchedWords_ = 0;
    count_ = 0;
    remembered_ = 0;
}

void BoughtNumbers::add(std::int32_t number)
{
    // Numbers out of range and duplicates still count as purchases.
    ++count_;
    if (number < 1 || number > kHighestWinningNumber)
        return;
    const auto word = static_cast<std::size_t>(number / 64);
    // Number 130 lands in word 2, bit 2.
    const std::uint64_t bit = std::uint64_t{1} << (number % 64);
    // Adds one only if the bit was clear, so it must run before the bit is set.
    remembered_ += static_cast<std::int32_t>((bought_[word] & bit) == 0);
    bought_[word] |= bit;
    touchedWords_ = std::max(touchedWords_, static_cast<std::int32_t>(word) + 1);
}

bool BoughtNumbers::contains(std::int32_t winningNumber) const
{
    return winningNumber >= 1 && winningNumber <= kHighestWinningNumber
           && (bought_[static_cast<std::size_t>(winningNumber / 64)] >> (winningNumber % 64) & 1u) != 0;
}

} // namespace zorvane
