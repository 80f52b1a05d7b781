#pragma once

#include <cstdint>

namespace zorvane {

// A share of the runs, such as 9/10 for the 90th percentile.
struct Share {
    std::int64_t numerator;
    std::int64_t denominator;
};

inline constexpr Share kMedianShare{1, 2};
inline constexpr Share kP90Share{9, 10};
inline constexpr Share kP99Share{99, 100};

} // namespace zorvane
