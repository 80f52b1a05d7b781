/*
 * Checks the arithmetic behind the charts without opening a window: where axis ticks fall and how
 * they are labelled, how values map to pixels and back, how legend entries wrap, and which spot a
 * label takes among the drawn strokes. Each test runs a small table of cases through one or two
 * functions. The cases cluster around the limits where the answer changes, so a changed rounding
 * or comparison shows up there.
 */
#include "win32_common/wide_text.h"
#include "win32_odds_window/chart_axes.h"
#include "win32_odds_window/chart_legend.h"
#include "win32_odds_window/clearest_spot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zorvane;
using namespace zorvane::win32_odds;

namespace {

// Converts to UTF-8 so that expected labels can be plain literals and failures print readably.
std::vector<std::string> labelsOf(const std::vector<AxisTick>& ticks)
{
    std::vector<std::string> labels;
    for (const AxisTick& tick : ticks)
        labels.push_back(win32::utf8FromWide(tick.label));
    return labels;
}

// The ticks are the full expected list in ascending order; none may lie outside least to most.
struct TickCase {
    double least;
    double most;
    bool logarithmic;
    std::vector<double> ticks;
};

TEST(ChartGeometry, AxisTicksFallOnPowersOfTenOrOnANiceStep)
{
    const TickCase cases[] = {
        {0, 100, false, {0, 20, 40, 60, 80, 100}},
        {0, 32'000, false, {0, 10'000, 20'000, 30'000}},
        {0.55, 1.32, false, {0.6, 0.8, 1.0, 1.2}},
        {0.55, 1.62, false, {1.0, 1.5}},
        {0.93, 1.07, false, {0.95, 1.0, 1.05}},
        // The grid's axis reaches a little beyond its batch times of 1 µs to 1 ms.
        {1 / 1.4, 1'400, true, {1, 10, 100, 1'000}},
        {1, 1'000, true, {1, 10, 100, 1'000}},
        {3, 2'000, true, {10, 100, 1'000}},
    };
    for (const TickCase& each : cases) {
        SCOPED_TRACE(::testing::Message()
                     << each.least << " to " << each.most << (each.logarithmic ? " log" : ""));
        const std::vector<double> ticks = axisTicks(each.least, each.most, each.logarithmic);
        // Stops the test on a differing count, because the loop below indexes both lists.
        ASSERT_EQ(ticks.size(), each.ticks.size());
        // The tolerance is relative to the expected tick, so a tick at 0 must be exactly 0.
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], each.ticks[i], each.ticks[i] * 1e-9) << i;
    }
}

struct LabelCase {
    double least;
    double most;
    std::vector<std::string> labels;
};

// All labels of an axis share the decimals of its step: a step of 0.2 writes 1 as 1.0, a step of
// 0.02 writes it as 1.00, and a step of 50 needs none.
TEST(ChartGeometry, DecimalTicksShowTheDecimalsTheirStepNeeds)
{
    const LabelCase cases[] = {
        {0.55, 1.32, {"0.6", "0.8", "1.0", "1.2"}},
        {0, 2.2, {"0.0", "0.5", "1.0", "1.5", "2.0"}},
        {0.97, 1.03, {"0.98", "1.00", "1.02"}},
        {0, 120, {"0", "50", "100"}},
    };
    for (const LabelCase& each : cases)
        EXPECT_EQ(labelsOf(decimalTicks(each.least, each.most)), each.labels)
            << each.least << " to " << each.most;
}

// A tick computed as negative zero would print as -0, which the numeric comparison above cannot
// tell from 0; hence the check on the text.
TEST(ChartGeometry, AnAxisFromNothingStartsAtAZeroWithoutASign)
{
    EXPECT_EQ(labelsOf(labelledTicks(ticksEvery(0, 100, 20), "%.0f%%")).front(), "0%");
    EXPECT_EQ(labelsOf(labelledTicks(axisTicks(0, 32'000, false), "%g")).front(), "0");
    EXPECT_EQ(labelsOf(decimalTicks(0, 1.3)).front(), "0.0");
}

struct PixelCase {
    double value;
    int pixel;
};

TEST(ChartGeometry, APlotAreaMapsALogarithmicXAndAYFromItsLeast)
{
    // The plot is 300 pixels wide for three decades, so each decade takes 100: 10 lands at 200,
    // and 31.6227766, which is 10 to the power 1.5, at 250. The value 0.5 lies below the least and
    // is held at the left edge.
    PlotArea area;
    area.rect = {100, 50, 400, 250};
    area.xLeast = 1;
    area.xMost = 1'000;
    area.logarithmic = true;
    area.yLeast = 0.5;
    area.yMost = 1.5;
    const PixelCase across[] = {{1, 100},     {10, 200},  {100, 300},
                                {1'000, 400}, {0.5, 100}, {31.622'776'6, 250}};
    for (const PixelCase& each : across)
        EXPECT_EQ(area.xPixel(each.value), each.pixel) << "x " << each.value;
    // Pixels grow downwards while values grow upwards: 0.75 is a quarter of the way from 0.5 to
    // 1.5, so it lies 50 of 200 pixels above the bottom at 250.
    const PixelCase up[] = {{0.5, 250}, {1, 150}, {1.5, 50}, {0.75, 200}};
    for (const PixelCase& each : up)
        EXPECT_EQ(area.yPixel(each.value), each.pixel) << "y " << each.value;
    // Below the least there is no way back: that pixel reads as the least.
    for (const PixelCase& each : across) {
        const double read = std::max(each.value, area.xLeast);
        EXPECT_NEAR(area.xAt(each.pixel), read, read * 1e-9) << "back from " << each.pixel;
    }

    // The same rectangle with a linear axis: 25 of 100 is a quarter of 300 pixels, added to the
    // left edge at 100.
    area.logarithmic = false;
    area.xLeast = 0;
    area.xMost = 100;
    EXPECT_EQ(area.xPixel(25), 175);
}

// Each row lists indices into widths, in their original order.
struct RowsCase {
    std::vector<int> widths;
    int width;
    std::vector<std::vector<std::size_t>> rows;
};

TEST(ChartGeometry, LegendEntriesFlowIntoRowsThatFit)
{
    // With a gap of 10, three entries of 100 need 320, so 319 wraps the last one; two need 210. An
    // entry wider than the whole width still gets a row to itself, and no entries give no rows.
    const RowsCase cases[] = {
        {{100, 100, 100}, 320, {{0, 1, 2}}},   {{100, 100, 100}, 319, {{0, 1}, {2}}},
        {{100, 100, 100}, 210, {{0, 1}, {2}}}, {{100, 100, 100}, 209, {{0}, {1}, {2}}},
        {{300, 40, 40}, 100, {{0}, {1, 2}}},   {{}, 100, {}},
    };
    for (const RowsCase& each : cases)
        EXPECT_EQ(legendRows(each.widths, 10, each.width), each.rows) << "within " << each.width;
}

struct CrossingCase {
    const char* name;
    Stroke stroke;
    bool crosses;
};

TEST(ChartGeometry, AStrokeCrossesARectangleOnlyWhereItMeetsIt)
{
    const RECT area{10, 10, 20, 20};
    // Touching an edge counts as crossing. The stroke past a corner has a bounding box that
    // overlaps the rectangle, yet the line itself misses it, so comparing boxes alone would fail
    // here. Strokes of zero length are tested as points.
    const CrossingCase cases[] = {
        {"inside", {{12, 12}, {18, 14}}, true},         {"through", {{0, 15}, {30, 15}}, true},
        {"down through", {{15, 0}, {15, 30}}, true},    {"diagonal through", {{0, 0}, {30, 30}}, true},
        {"into it", {{0, 15}, {12, 15}}, true},         {"touching an edge", {{0, 10}, {30, 10}}, true},
        {"beside", {{22, 0}, {22, 30}}, false},         {"above", {{0, 5}, {30, 5}}, false},
        {"short of it", {{0, 15}, {8, 15}}, false},     {"past a corner", {{0, 18}, {12, 30}}, false},
        {"a point inside", {{15, 15}, {15, 15}}, true}, {"a point outside", {{25, 15}, {25, 15}}, false},
    };
    for (const CrossingCase& each : cases)
        EXPECT_EQ(crosses(each.stroke, area), each.crosses) << each.name;
}

// The expected spot is an index into the list of candidate rectangles.
struct SpotCase {
    const char* name;
    std::vector<Stroke> strokes;
    std::size_t spot;
};

TEST(ChartGeometry, ALabelGoesToTheFirstClearSpotOrTheLeastCrossed)
{
    const std::vector<RECT> spots{{0, 0, 10, 10}, {20, 0, 30, 10}, {40, 0, 50, 10}};
    const Stroke throughFirst{{5, -5}, {5, 15}};
    const Stroke throughSecond{{25, -5}, {25, 15}};
    const Stroke throughThird{{45, -5}, {45, 15}};
    const Stroke throughAll{{-5, 5}, {55, 5}};
    // When all are crossed, the count decides: the long stroke hits each spot once, and two more
    // hit the first and third, leaving the second with the fewest. Equal counts go to the earliest
    // spot.
    const SpotCase cases[] = {
        {"nothing drawn", {}, 0},
        {"the first crossed", {throughFirst}, 1},
        {"the first two crossed", {throughFirst, throughSecond}, 2},
        {"all crossed, the second least", {throughAll, throughFirst, throughThird}, 1},
        {"all crossed alike", {throughAll}, 0},
    };
    for (const SpotCase& each : cases)
        EXPECT_EQ(clearestSpot(spots, each.strokes), each.spot) << each.name;
}

} // namespace
