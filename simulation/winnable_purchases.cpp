#include "simulation/winnable_purchases.h"

#include "simulation/position_replay.h"

#include <algorithm>

namespace zorvane {

// The pool is ascending, so the numbers that can win, 1..L with L = min(N, 32768), are always
// its first entries: while u of them are unsold, they fill positions 1..u, and a purchase at
// position r buys one of them exactly when r <= u. Which one does not matter until the winner
// W is known, and W is drawn only after the purchases. W starts at position W (when 1 <= W <= L)
// and moves up one place for every purchase in front of it: a purchase at r < p moves it from
// p to p - 1, one at r = p buys it, and one behind it (r > p) leaves it in place. Purchases at
// r > u lie behind every number that can win, so replaying only the others, in order, tells
// whether W was bought. At most L purchases are replayed: each of them sells one of the L.
void WinnablePurchases::reset(std::int32_t totalPersonTimes)
{
    winnableAtStart_ = std::clamp(totalPersonTimes, 0, kHighestWinningNumber);
    unsold_ = winnableAtStart_;
    wholePoolCanWin_ = totalPersonTimes <= kHighestWinningNumber;
    count_ = 0;
}

bool WinnablePurchases::bought(std::int32_t number) const
{
    if (number < 1 || number > winnableAtStart_)
        return false;
    return isTaken(std::span(positions_).first(static_cast<std::size_t>(count_)), number);
}

} // namespace zorvane
