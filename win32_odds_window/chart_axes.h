#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace zorvane::win32_odds {

// Where a chart's values land in its rectangle: the same mapping draws the curves and reads the
// pointer back into the chart's unit.
struct PlotArea {
    RECT rect{};
    double xLeast = 0;
    double xMost = 1;
    bool logarithmic = false;
    double yLeast = 0;
    double yMost = 100;

    int xPixel(double x) const;
    int yPixel(double y) const;
    // The x value under a pixel column, clamped to the axis.
    double xAt(int pixel) const;
    bool contains(POINT point) const;
};

struct AxisTick {
    double value;
    std::wstring label;
};

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about five parts.
double niceStep(double span);
// The multiples of `step` from `least` to `most`, both ends included where they are multiples.
std::vector<double> ticksEvery(double least, double most, double step);
// Each power of ten on a logarithmic axis, a nice step on a linear one.
std::vector<double> axisTicks(double least, double most, bool logarithmic);

std::wstring numberLabel(double value, const char* format);
// As many decimals as ticks `step` apart need to differ: one for 0.2, two for 0.05, none for 5.
int decimalsFor(double step);
std::wstring decimalLabel(double value, int decimals);

std::vector<AxisTick> labelledTicks(const std::vector<double>& values, const char* format);
// Ticks a nice step apart from `least` to `most`, each with the decimals the step needs.
std::vector<AxisTick> decimalTicks(double least, double most);

} // namespace zorvane::win32_odds
