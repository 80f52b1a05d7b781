#include "odds_window_model/chart_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zorvane {
namespace {

double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(RgbColour colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrastOnWhite(RgbColour colour)
{
    return 1.05 / (luminance(colour) + 0.05);
}

// How far apart two colours look: the distance in CIE L*a*b* under daylight (ΔE 1976).
double lookApart(RgbColour a, RgbColour b)
{
    const auto lab = [](RgbColour colour) {
        const double r = linear(colour.red);
        const double g = linear(colour.green);
        const double b = linear(colour.blue);
        const auto f = [](double t) {
            constexpr double kEdge = 6.0 / 29;
            return t > kEdge * kEdge * kEdge ? std::cbrt(t) : t / (3 * kEdge * kEdge) + 4.0 / 29;
        };
        const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::vector<double>{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    };
    const std::vector<double> first = lab(a);
    const std::vector<double> second = lab(b);
    return std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
}

// The grid chart draws its ticks' lines and the fair ratio on white, a tick told by its colour
// alone: each must stand out from the white and from every other colour of that chart, and none
// may be a kind of run's, which the other charts have taught the reader.
TEST(ChartPalette, TheGridsColoursReadOnWhiteAndApartFromEachOther)
{
    std::vector<RgbColour> onTheGrid(kClockTickColours.begin(), kClockTickColours.end());
    onTheGrid.push_back(kFairDrawColour);
    for (std::size_t i = 0; i < kClockTickColours.size(); ++i) {
        EXPECT_GE(contrastOnWhite(kClockTickColours[i]), 3.0) << "tick " << i;
        for (const RunKind kind : {RunKind::AfterAWin, RunKind::FirstRun})
            EXPECT_NE(kClockTickColours[i], runKindColour(kind)) << "tick " << i;
    }
    for (std::size_t i = 0; i < onTheGrid.size(); ++i)
        for (std::size_t j = i + 1; j < onTheGrid.size(); ++j)
            EXPECT_GE(lookApart(onTheGrid[i], onTheGrid[j]), 40.0) << i << " and " << j;
    EXPECT_EQ(clockTickColour(kClockTickColours.size()), clockTickColour(0))
        << "more ticks take the colours again";
}

} // namespace
} // namespace zorvane
