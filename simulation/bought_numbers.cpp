#include "bought_numbers.h"

namespace zorvane {

void BoughtNumbers::clear()
{
    bought_.reset();
    count_ = 0;
    remembered_ = 0;
}

void BoughtNumbers::add(std::int32_t number)
{
    ++count_;
    if (number >= 1 && number <= kHighestWinningNumber && !bought_.test(static_cast<std::size_t>(number))) {
        bought_.set(static_cast<std::size_t>(number));
        ++remembered_;
    }
}

bool BoughtNumbers::contains(std::int32_t winningNumber) const
{
    return winningNumber >= 1 && winningNumber <= kHighestWinningNumber
           && bought_.test(static_cast<std::size_t>(winningNumber));
}

} // namespace zorvane
