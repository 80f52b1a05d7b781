/*
 * Runs one batch literally: each purchase reseeds, draws a position among the unsold numbers and
 * erases that number from the pool. Then the winning number is drawn, the tallies and view are
 * updated, and the bought numbers are searched for it.
 */
#include "tests/support/reference_batch.h"

#include <algorithm>
#include <stdexcept>

namespace zorvane::testing {

void runReferenceBatch(std::int32_t totalPersonTimes, std::int32_t personTimes, SimulatorTallies& tallies,
                       RandomSource& random, BatchView& view, std::vector<std::int32_t>& bought,
                       ReferencePool extent)
{
    bought.clear();
    std::int64_t poolSize = std::max(totalPersonTimes, 0);
    // A position never exceeds the generator's number of outputs, so storing that many is enough
    // to start with; erasures are made up for as positions reach past the end.
    const std::int64_t stored = extent == ReferencePool::Whole
                                    ? poolSize
                                    : std::min<std::int64_t>(poolSize, RandomSource::kOutputCount);
    std::vector<std::int32_t> pool;
    pool.reserve(static_cast<std::size_t>(stored));
    for (std::int64_t i = 1; i <= stored; ++i)
        pool.push_back(static_cast<std::int32_t>(i));
    std::int32_t nextUnstored = static_cast<std::int32_t>(stored + 1);

    for (std::int32_t purchase = 0; purchase < personTimes; ++purchase) {
        if (poolSize == 0)
            break;
        random.reseedFromClock();
        const std::int32_t position = random.drawInRange(1, static_cast<std::int32_t>(poolSize));
        if (position < 1 || position > poolSize)
            throw std::logic_error("position outside the pool");
        // Everything behind the stored part is the unsold run that follows its last number.
        while (static_cast<std::int64_t>(pool.size()) < position)
            pool.push_back(nextUnstored++);
        bought.push_back(pool[static_cast<std::size_t>(position - 1)]);
        pool.erase(pool.begin() + (position - 1));
        --poolSize;
    }

    // Drawn from the full range, sold numbers included, and without a reseed.
    const std::int32_t winningNumber = random.drawInRange(1, totalPersonTimes);
    view.setTitle(winningNumberTitle(winningNumber));
    // Added as unsigned, because signed overflow is undefined and the tallies must wrap.
    tallies.batchCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(tallies.batchCount) + 1u);
    tallies.totalSpent = static_cast<std::int32_t>(static_cast<std::uint32_t>(tallies.totalSpent)
                                                   + static_cast<std::uint32_t>(personTimes));
    view.setSpentText(spentText(tallies.totalSpent));
    view.appendLog(batchLogLine(tallies.batchCount));

    // Each losing number clears the flag until a match sets it; with nothing bought it keeps its
    // earlier value.
    for (const std::int32_t number : bought) {
        if (number == winningNumber) {
            view.showInfo("中奖了");
            tallies.wonFlag = 1;
            break;
        }
        tallies.wonFlag = 0;
    }
}

} // namespace zorvane::testing
