#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace zorvane {

struct Interval {
    double low;
    double high;
};

// A mean over runs with its 95 % interval, or no interval when fewer than two groups finished.
struct Estimate {
    double value = 0;
    std::optional<Interval> interval;

    Estimate scaled(double factor) const;
    // Whether the interval leaves `value` out: a difference beyond sampling error.
    bool excludes(double value) const;
};

// The two-sided 95 % quantile of Student's t with this many degrees of freedom (at least 1).
double studentT95(int degreesOfFreedom);

// The mean of `perRun` over all runs, with an interval from the spread between groups.
//
// Runs on one stretch of the clock are not independent: consecutive runs share the generator's
// state and nearby seeds, so the spread of single runs understates how far a mean wanders. Runs
// are therefore gathered in groups that each start far from the others on the clock; the groups
// are independent, and the interval is the ratio estimator's over them: with group totals T_g of
// n_g runs and the mean m = sum T_g / sum n_g, the standard error is
// sqrt(G / (G - 1) * sum (T_g - m n_g)^2) / sum n_g, taken to Student's t with G - 1 degrees of
// freedom. With groups of equal size this is the t interval over the group means.
//
// `runs` holds the groups one after another, `groupSizes` how many runs each has (zeros allowed).
Estimate groupedEstimate(std::span<const std::int32_t> runs, std::span<const std::int64_t> groupSizes,
                         const std::function<double(std::int32_t)>& perRun);

// groupedEstimate with every run a group of its own, for runs that are independent one by one:
// the textbook interval, the spread of single runs over the square root of their count.
Estimate independentEstimate(std::span<const std::int32_t> runs,
                             const std::function<double(std::int32_t)>& perRun);

} // namespace zorvane
