#pragma once

#include "odds/odds_request.h"

#include <cstdint>

namespace zorvane {

// A request as the test tables write it: the goods, the batch, the runs, the first clock value
// and the threads; the clock rate and the budget as a request has them unless told.
constexpr OddsRequest requestFor(std::int32_t totalPersonTimes, std::int32_t personTimesPerBatch,
                                 std::int64_t runs, std::uint32_t start, int threads)
{
    OddsRequest request;
    request.totalPersonTimes = totalPersonTimes;
    request.personTimesPerBatch = personTimesPerBatch;
    request.runs = runs;
    request.start = start;
    request.threads = threads;
    return request;
}

} // namespace zorvane
