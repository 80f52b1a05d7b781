/*
 * Estimates a mean over runs together with its 95 % interval. Both estimators take the mean first,
 * then the spread of the residuals around it, and widen the standard error by the factor from
 * studentT95. They differ in what counts as one independent observation: a whole group in
 * groupedEstimate, a single run in independentEstimate. With fewer than two observations there is
 * no spread to measure, and the interval stays empty.
 */
#include "odds/grouped_estimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace zorvane {
namespace {

// Entry i is for i + 1 degrees of freedom: 12.7062 for 1, 2.0423 for 30.
constexpr std::array<double, 30> kSmallSampleT{
    12.7062, 4.3027, 3.1824, 2.7764, 2.5706, 2.4469, 2.3646, 2.3060, 2.2622, 2.2281,
    2.2010,  2.1788, 2.1604, 2.1448, 2.1314, 2.1199, 2.1098, 2.1009, 2.0930, 2.0860,
    2.0796,  2.0739, 2.0687, 2.0639, 2.0595, 2.0555, 2.0518, 2.0484, 2.0452, 2.0423,
};

} // namespace

// The ends are scaled in place, so a negative factor would put low above high.
Estimate Estimate::scaled(double factor) const
{
    Estimate result{value * factor, std::nullopt};
    if (interval)
        result.interval = Interval{interval->low * factor, interval->high * factor};
    return result;
}

// False without an interval; a value exactly on an end is not excluded.
bool Estimate::excludes(double other) const
{
    return interval && (other < interval->low || other > interval->high);
}

double studentT95(int degreesOfFreedom)
{
    if (degreesOfFreedom < 1)
        throw std::invalid_argument("Student's t needs at least one degree of freedom");
    if (degreesOfFreedom <= static_cast<int>(kSmallSampleT.size()))
        return kSmallSampleT[static_cast<std::size_t>(degreesOfFreedom - 1)];
    // The Cornish-Fisher expansion around the normal quantile; beyond 30 degrees of freedom its
    // first three terms are within 1e-4 of the exact quantile.
    const double z = 1.959963985;
    // With v = 31 the terms add up to 1.95996 + 0.07652 + 0.00294 + 0.00009 = 2.0395, just below
    // the table's last entry.
    const double v = degreesOfFreedom;
    const double z3 = z * z * z;
    const double z5 = z3 * z * z;
    const double z7 = z5 * z * z;
    return z + (z3 + z) / (4 * v) + (5 * z5 + 16 * z3 + 3 * z) / (96 * v * v)
           + (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * v * v * v);
}

Estimate groupedEstimate(std::span<const std::int32_t> runs, std::span<const std::int64_t> groupSizes,
                         const std::function<double(std::int32_t)>& perRun)
{
    std::vector<double> totals;
    std::vector<double> sizes;
    std::size_t next = 0;
    for (const std::int64_t size : groupSizes) {
        // An empty group says nothing about the spread, yet counting it would raise the number of
        // groups and the degrees of freedom.
        if (size == 0)
            continue;
        double total = 0;
        for (std::int64_t i = 0; i < size; ++i)
            total += perRun(runs[next++]);
        totals.push_back(total);
        sizes.push_back(static_cast<double>(size));
    }
    if (next != runs.size())
        throw std::invalid_argument("the group sizes must add up to the runs");
    Estimate estimate;
    if (totals.empty())
        return estimate;
    double allTotal = 0;
    double allRuns = 0;
    for (std::size_t g = 0; g < totals.size(); ++g) {
        allTotal += totals[g];
        allRuns += sizes[g];
    }
    // Larger groups weigh more, as this divides the sums instead of averaging the group means.
    estimate.value = allTotal / allRuns;
    const auto groups = static_cast<double>(totals.size());
    if (totals.size() < 2)
        return estimate;
    double squares = 0;
    for (std::size_t g = 0; g < totals.size(); ++g) {
        const double residual = totals[g] - estimate.value * sizes[g];
        squares += residual * residual;
    }
    // Runs 1, 3 | 5, 7 taken as they are: totals 4 and 12, mean 4, residuals -4 and 4, so sqrt(2 /
    // 1 * 32) / 4 = 2.
    const double standardError = std::sqrt(groups / (groups - 1) * squares) / allRuns;
    const double halfWidth = studentT95(static_cast<int>(totals.size()) - 1) * standardError;
    estimate.interval = Interval{estimate.value - halfWidth, estimate.value + halfWidth};
    return estimate;
}

Estimate independentEstimate(std::span<const std::int32_t> runs,
                             const std::function<double(std::int32_t)>& perRun)
{
    Estimate estimate;
    if (runs.empty())
        return estimate;
    double total = 0;
    for (const std::int32_t run : runs)
        total += perRun(run);
    const auto count = static_cast<double>(runs.size());
    estimate.value = total / count;
    if (runs.size() < 2)
        return estimate;
    double squares = 0;
    for (const std::int32_t run : runs) {
        // Calls perRun a second time for the run, so it must return the same value as before.
        const double residual = perRun(run) - estimate.value;
        squares += residual * residual;
    }
    const double standardError = std::sqrt(squares / (count - 1)) / std::sqrt(count);
    // The cap keeps the cast to int in range; at that size the factor is practically the normal
    // quantile.
    const double halfWidth =
        studentT95(static_cast<int>(std::min<std::size_t>(runs.size() - 1, 1u << 30))) * standardError;
    estimate.interval = Interval{estimate.value - halfWidth, estimate.value + halfWidth};
    return estimate;
}

} // namespace zorvane
