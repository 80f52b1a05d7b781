#include "odds/fair_odds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zorvane {

FairOdds::FairOdds(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch)
    : totalPersonTimes_(totalPersonTimes)
    , personTimes_(personTimesPerBatch)
{
    if (totalPersonTimes < 1 || personTimesPerBatch < 1)
        throw std::invalid_argument("fair odds need N >= 1 and M >= 1");
    const bool alwaysWins = personTimesPerBatch >= totalPersonTimes;
    winChance_ = alwaysWins ? 1.0 : static_cast<double>(personTimesPerBatch) / totalPersonTimes;
    // log1p keeps the digits that 1 - p would lose when p is as small as 1 / (2^31 - 1).
    logLoseChance_ = alwaysWins ? -std::numeric_limits<double>::infinity() : std::log1p(-winChance_);
}

double FairOdds::meanBatches() const
{
    return personTimes_ >= totalPersonTimes_ ? 1.0 : static_cast<double>(totalPersonTimes_) / personTimes_;
}

double FairOdds::meanYuan() const
{
    // M / p, exactly: N yuan unless one batch buys everything.
    return static_cast<double>(std::max(totalPersonTimes_, personTimes_));
}

double FairOdds::chanceWonWithin(double batches) const
{
    if (batches < 1.0)
        return 0.0;
    if (winChance_ >= 1.0)
        return 1.0;
    // 1 - (1 - p)^k; expm1 keeps the small chances of the first batches exact.
    return -std::expm1(std::floor(batches) * logLoseChance_);
}

std::int64_t FairOdds::batchesForShare(Share share) const
{
    if (winChance_ >= 1.0)
        return 1;
    // The least k with (1 - p)^k <= 1 - q, that is k >= log(1 - q) / log(1 - p).
    const double logMissShare = std::log1p(-static_cast<double>(share.numerator) / share.denominator);
    const double exact = logMissShare / logLoseChance_;
    const double nearest = std::round(exact);
    // A share reached exactly after k batches must give k, yet the quotient may land a few ulps
    // above it (p = 2/3, q = 1 - 3^-11 gives 11 + 4e-13); a true quotient that close to a whole
    // number without being one would need p and q given to more digits than a double holds.
    const double batches = std::abs(exact - nearest) <= 1e-13 * nearest ? nearest : std::ceil(exact);
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(batches));
}

} // namespace zorvane
