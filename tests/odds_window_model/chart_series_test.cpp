#include "odds_window_model/chart_series.h"

#include "odds/machine_grid.h"
#include "tests/odds/request_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace zorvane {
namespace {

OddsOutcome oneGroup(std::vector<std::int32_t> batches)
{
    OddsOutcome outcome;
    outcome.afterAWin.groupSizes = {static_cast<std::int64_t>(batches.size())};
    outcome.afterAWin.batchesToWin = std::move(batches);
    return outcome;
}

TEST(ChartSeries, WinChanceStepsThroughEveryRunAndUsesTheReadersUnits)
{
    const struct {
        OddsRequest request;
        std::vector<std::int32_t> batches;
        bool logarithmic;
        double yuanPerUnit;
        const char* xTitle;
    } cases[] = {
        {requestFor(1000, 100, 4, 0, 1), {1, 2, 2, 5}, false, 1, "花费（元）"},
        {requestFor(1000000, 100, 3, 0, 1), {100, 300, 900}, true, 1e4, "花费（万元），对数刻度"},
        {requestFor(2147483647, 1, 2, 0, 1), {30119, 4460}, true, 1e8, "花费（亿元），对数刻度"},
    };
    for (const auto& c : cases) {
        const OddsReport report = makeOddsReport(c.request, oneGroup(c.batches));
        const WinChanceChart chart = winChanceChart(report);
        EXPECT_EQ(chart.logarithmic, c.logarithmic) << c.xTitle;
        EXPECT_EQ(chart.yuanPerUnit, c.yuanPerUnit) << c.xTitle;
        EXPECT_EQ(chart.xTitle, c.xTitle);
        ASSERT_FALSE(chart.zorvaneDraws.empty());
        EXPECT_EQ(chart.zorvaneDraws.front().y, 0);
        EXPECT_EQ(chart.zorvaneDraws.back().y, 100);
        EXPECT_EQ(chart.zorvaneDraws.back().x, chart.xMost);
        for (std::size_t i = 1; i < chart.zorvaneDraws.size(); ++i) {
            EXPECT_GE(chart.zorvaneDraws[i].x, chart.zorvaneDraws[i - 1].x);
            EXPECT_GE(chart.zorvaneDraws[i].y, chart.zorvaneDraws[i - 1].y);
        }
        // The fair curve spans the axis and reaches 99 % at its end.
        EXPECT_DOUBLE_EQ(chart.fairDraw.front().x, chart.xLeast);
        EXPECT_NEAR(chart.fairDraw.back().x, chart.xMost, 1e-9 * chart.xMost);
        EXPECT_GE(chart.fairDraw.back().y, 99.0);
    }
}

TEST(ChartSeries, HistogramBarsAndTheReadout)
{
    const OddsReport report = makeOddsReport(requestFor(1000, 100, 4, 0, 1), oneGroup({1, 2, 2, 5}));
    const HistogramChart bars = histogramChart(report);
    ASSERT_EQ(bars.labels.size(), report.histogram.size());
    EXPECT_EQ(bars.labels.front(), "1");
    EXPECT_EQ(bars.labels.back().front(), '>');
    double runs = 0;
    for (const double height : bars.zorvaneRuns)
        runs += height;
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(chanceReadout(report, 250),
              "花 250 元以内中奖的机会：中奖后再自动买 75%，第一次自动买 —，公平抽签 19%");
    EXPECT_EQ(bars.title, "中奖前的批数（中奖后再自动买）");
}

// The first runs' curve beside the runs after a win: the axis reaches the dearer of the two, and
// the readout gives both kinds and the fair draw.
TEST(ChartSeries, TheFirstRunsHaveACurveAndAReadoutOfTheirOwn)
{
    OddsOutcome outcome = oneGroup({1, 2, 2, 5});
    outcome.firstRun.batchesToWin = {3, 3, 40, 9000};
    outcome.firstRun.groupSizes = {1, 1, 1, 1};
    outcome.firstRun.independentRuns = true;
    const OddsReport report = makeOddsReport(requestFor(1000, 100, 4, 0, 1), outcome);
    const WinChanceChart chart = winChanceChart(report);
    EXPECT_GE(chart.xMost * chart.yuanPerUnit, 9000 * 100.0);
    EXPECT_TRUE(chart.logarithmic) << "first runs up to 9000 batches beside a fair mean of 10";
    for (const RunKind kind : kShownRunKinds) {
        const std::vector<ChartPoint>& draws = chart.draws(kind);
        ASSERT_FALSE(draws.empty()) << runKindHeading(kind);
        EXPECT_EQ(draws.front().x, chart.xLeast);
        EXPECT_EQ(draws.front().y, 0);
        EXPECT_EQ(draws.back().x, chart.xMost);
        EXPECT_EQ(draws.back().y, 100);
    }
    // Half the first runs had won within 3 batches: the step up to 50 % is at 300 yuan.
    const auto step = std::find_if(chart.firstRunDraws.begin(), chart.firstRunDraws.end(),
                                   [](const ChartPoint& point) { return point.y == 50; });
    ASSERT_NE(step, chart.firstRunDraws.end());
    EXPECT_DOUBLE_EQ(step->x * chart.yuanPerUnit, 300);
    EXPECT_EQ(std::prev(step)->y, 0);
    EXPECT_EQ(chanceReadout(report, 350),
              "花 350 元以内中奖的机会：中奖后再自动买 75%，第一次自动买 50%，公平抽签 27.1%");
}

// The count axis is labelled in whole runs; with one run or three it read "0, 0, 1" and
// "0, 1, 1, 2, 2" when its steps were fractions of a run.
TEST(ChartSeries, TheCountAxisStepsInWholeRuns)
{
    const struct {
        std::vector<std::int32_t> batches;
        double step;
        double most;
    } cases[] = {
        {{1}, 1, 1},
        {{1, 1, 1}, 1, 3},
        {{1, 1, 1, 1, 1, 1}, 2, 6},
        {std::vector<std::int32_t>(1000, 1), 200, 1000},
        {std::vector<std::int32_t>(1234, 1), 500, 1500},
    };
    for (const auto& [batches, step, most] : cases) {
        const auto runs = static_cast<std::int64_t>(batches.size());
        const HistogramChart bars =
            histogramChart(makeOddsReport(requestFor(2, 2, runs, 0, 1), oneGroup(batches)));
        EXPECT_EQ(bars.axisStep, step) << runs << " runs";
        EXPECT_EQ(bars.axisMost, most) << runs << " runs";
        EXPECT_GE(bars.axisMost, bars.most);
        EXPECT_LE(bars.axisMost / bars.axisStep, 5);
    }
}

TEST(ChartSeries, MachineGridIsALineATickAgainstTheBatchTime)
{
    const OddsRequest request = requestFor(1000, 10, 1000, 0, 1);
    OddsOutcome outcome = oneGroup({100});
    EXPECT_FALSE(machineGridChart(makeOddsReport(request, outcome)).has_value()) << "no grid, no chart";
    // Two groups each: the ratio is batches / 100, the faster clock's machines the dearer.
    for (const Machine& machine : gridMachines(request)) {
        MachineRuns& runs = outcome.grid.emplace_back();
        runs.machine = machine;
        const std::int32_t batches = machine.tickPicoseconds == kGridTicks.front() ? 150 : 60;
        runs.afterAWin.batchesToWin = {batches, batches};
        runs.afterAWin.groupSizes = {1, 1};
        // The first runs cost twice as much, and more on the slowest batches.
        runs.firstRun.batchesToWin = {2 * batches, 2 * batches,
                                      machine.batchPicoseconds == kGridBatchTimes.back() ? 1000
                                                                                         : 2 * batches};
        runs.firstRun.groupSizes = {1, 1, 1};
        runs.firstRun.independentRuns = true;
    }
    outcome.grid.back().afterAWin.batchesToWin.clear(); // stopped before the last machine finished a run
    outcome.grid.back().afterAWin.groupSizes = {0, 0};
    outcome.grid.back().firstRun.batchesToWin.clear();
    outcome.grid.back().firstRun.groupSizes.clear();
    const auto chart = machineGridChart(makeOddsReport(request, outcome));
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->lines.size(), kGridTicks.size());
    EXPECT_EQ(chart->lines.front().name, "时钟每 1 毫秒一跳");
    EXPECT_EQ(chart->lines.back().name, "时钟每 15.625 毫秒一跳");
    EXPECT_EQ(chart->lines.back().points.size(), kGridBatchTimes.size() - 1);
    const MachineGridChart::Point& first = chart->lines.front().points.front();
    EXPECT_DOUBLE_EQ(first.batchMicroseconds, 1);
    EXPECT_DOUBLE_EQ(first.ratio, 1.5);
    ASSERT_TRUE(first.interval);
    EXPECT_DOUBLE_EQ(first.interval->low, 1.5);
    EXPECT_DOUBLE_EQ(chart->lines[1].points.back().batchMicroseconds, 1000);
    EXPECT_DOUBLE_EQ(chart->lines[1].points.back().ratio, 0.6);
    EXPECT_EQ(chart->lines.back().firstRunPoints.size(), kGridBatchTimes.size() - 1);
    const MachineGridChart::Point& firstRun = chart->lines.front().firstRunPoints.front();
    EXPECT_DOUBLE_EQ(firstRun.batchMicroseconds, 1);
    EXPECT_DOUBLE_EQ(firstRun.ratio, 3);
    const MachineGridChart::Point& slowest = chart->lines[1].firstRunPoints.back();
    EXPECT_DOUBLE_EQ(slowest.ratio, (120.0 + 120 + 1000) / 3 / 100);
    ASSERT_TRUE(slowest.interval);
    EXPECT_DOUBLE_EQ(chart->xLeast, 1);
    EXPECT_DOUBLE_EQ(chart->xMost, 1000);
    EXPECT_LT(chart->yLeast, 0.6);
    EXPECT_GT(chart->yMost, slowest.interval->high) << "the axis covers the first runs' intervals too";
    EXPECT_DOUBLE_EQ(chart->fairRatio, 1);
}

} // namespace
} // namespace zorvane
