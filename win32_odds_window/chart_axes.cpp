/*
 * Maps chart values to pixels and back, and chooses the ticks of an axis and their labels. xAt
 * undoes xPixel, linear or logarithmic, so the pointer reads back the value drawn under it. Tick
 * values are multiples of a step from niceStep or powers of ten, and the label functions turn them
 * into text.
 */
#include "win32_odds_window/chart_axes.h"

#include "win32_common/wide_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorvane::win32_odds {
namespace {

constexpr int kTicks = 5;

// Ticks are reached by adding steps, so a last tick a hair past the end still counts.
constexpr double kTickSlack = 1e-6;

} // namespace

// Takes the value's share of the way along the axis, in logarithms on a logarithmic one: from 1 to
// 100, the value 10 lies halfway. An empty range puts everything at the left edge.
int PlotArea::xPixel(double x) const
{
    double share = 0;
    // Values below xLeast are raised to it to keep the logarithm defined; xLeast itself must be
    // above 0.
    if (logarithmic && xMost > xLeast)
        share = std::log(std::max(x, xLeast) / xLeast) / std::log(xMost / xLeast);
    else if (!logarithmic && xMost > xLeast)
        share = (x - xLeast) / (xMost - xLeast);
    return rect.left + static_cast<int>(std::lround(share * (rect.right - rect.left)));
}

int PlotArea::yPixel(double y) const
{
    // Pixel rows grow downwards, so the share is taken off the bottom edge.
    const double share = yMost > yLeast ? (y - yLeast) / (yMost - yLeast) : 0;
    return rect.bottom - static_cast<int>(std::lround(share * (rect.bottom - rect.top)));
}

double PlotArea::xAt(int pixel) const
{
    const double share = std::clamp(
        static_cast<double>(pixel - rect.left) / std::max<LONG>(1, rect.right - rect.left), 0.0, 1.0);
    if (logarithmic)
        return xLeast * std::pow(xMost / xLeast, share);
    return xLeast + share * (xMost - xLeast);
}

bool PlotArea::contains(POINT point) const
{
    return PtInRect(&rect, point) != FALSE;
}

double niceStep(double span)
{
    if (span <= 0)
        return 1;
    // A span of 100 gives raw 20 and power 10, and 2 times 10 is the first that reaches it. A span
    // of 45 gives raw 9, past factor 5, so the step is 10.
    const double raw = span / kTicks;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10 * power;
}

std::vector<double> ticksEvery(double least, double most, double step)
{
    std::vector<double> ticks;
    if (step <= 0)
        return ticks;
    const double first = std::ceil(least / step - kTickSlack);
    // Adding nothing turns the -0 that ceil gives just above -1 into 0, which prints without a sign.
    for (double index = first; index * step <= most + step * kTickSlack; ++index)
        ticks.push_back(index * step + 0.0);
    return ticks;
}

std::vector<double> axisTicks(double least, double most, bool logarithmic)
{
    if (!logarithmic)
        return ticksEvery(least, most, niceStep(most - least));
    std::vector<double> ticks;
    if (least <= 0)
        return ticks;
    for (double power = std::ceil(std::log10(least) - kTickSlack); power <= std::log10(most) + kTickSlack;
         ++power)
        ticks.push_back(std::pow(10, power));
    return ticks;
}

std::wstring numberLabel(double value, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return win32::wideFromUtf8(text);
}

int decimalsFor(double step)
{
    if (step <= 0)
        return 0;
    // For 0.05 the logarithm is about -1.3 and its floor -2, so two decimals.
    return std::max(0, static_cast<int>(-std::floor(std::log10(step) + kTickSlack)));
}

std::wstring decimalLabel(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return win32::wideFromUtf8(text);
}

std::vector<AxisTick> labelledTicks(const std::vector<double>& values, const char* format)
{
    std::vector<AxisTick> ticks;
    for (double value : values)
        ticks.push_back({value, numberLabel(value, format)});
    return ticks;
}

std::vector<AxisTick> decimalTicks(double least, double most)
{
    const double step = niceStep(most - least);
    const int decimals = decimalsFor(step);
    std::vector<AxisTick> ticks;
    for (double value : ticksEvery(least, most, step))
        ticks.push_back({value, decimalLabel(value, decimals)});
    return ticks;
}

} // namespace zorvane::win32_odds
