/*
 * Checks the figures behind the charts without opening a window. Each test makes up an outcome by
 * hand, in most cases turns it into a report with makeOddsReport, and passes that to the chart
 * functions, so the expected numbers can be worked out from a few batch counts. Axes, units,
 * curves and bars are compared with those numbers. The readouts are compared with fixed texts and,
 * in two tests, with the table that formatTable writes from the same report, so that the two
 * cannot drift apart.
 */
#include "odds_window_model/chart_series.h"

#include "odds/machine_grid.h"
#include "odds/number_texts.h"
#include "odds/report_table.h"
#include "tests/odds/request_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace zorvane {
namespace {

// Builds an outcome whose runs after a win form one group and which has no first runs and no grid.
// The size is taken before the vector is moved from; the other order would record an empty group.
OddsOutcome oneGroup(std::vector<std::int32_t> batches)
{
    OddsOutcome outcome;
    outcome.afterAWin.groupSizes = {static_cast<std::int64_t>(batches.size())};
    outcome.afterAWin.batchesToWin = std::move(batches);
    return outcome;
}

TEST(ChartSeries, WinChanceStepsThroughEveryRunAndUsesTheReadersUnits)
{
    // The unit follows the scale of the spending. In the first case the dearest run costs 5
    // batches of 100, or 500 yuan, and yuan do; in the last a fair draw needs about 2.1 thousand
    // million yuan on average, and the axis counts in units of 1e8.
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
        // Neither value may fall from one point to the next, but either may stay the same, as the
        // flat and the upright parts of a staircase need.
        for (std::size_t i = 1; i < chart.zorvaneDraws.size(); ++i) {
            EXPECT_GE(chart.zorvaneDraws[i].x, chart.zorvaneDraws[i - 1].x);
            EXPECT_GE(chart.zorvaneDraws[i].y, chart.zorvaneDraws[i - 1].y);
        }
        // The fair curve spans the axis and reaches 99 % at its end.
        EXPECT_DOUBLE_EQ(chart.fairDraw.front().x, chart.xLeast);
        // The tolerance is relative to the axis' end, so it suits each of the three units.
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
    // The last bar takes the runs beyond the others' ranges, and its label says so with a leading
    // ">".
    EXPECT_EQ(bars.labels.back().front(), '>');
    double runs = 0;
    for (const double height : bars.zorvaneRuns)
        runs += height;
    // The bars together hold the 4 runs, so none is lost or counted twice.
    EXPECT_EQ(runs, 4);
    // 250 yuan buy two whole batches of 100. Three of the four runs (1, 2, 2) had won by then,
    // which is 75 %; a fair draw wins with 1 - 0.9 * 0.9 = 19 %. The outcome has no first runs, so
    // their place shows a dash.
    EXPECT_EQ(chanceReadout(report, 250),
              "花 250 元以内中奖的机会：中奖后再自动买 75%，第一次自动买 —，公平抽签 19%");
    EXPECT_EQ(bars.title, "中奖前的批数（中奖后再自动买）");
}

// Under the pointer a bar reads as the command line's histogram writes it: the runs counted and, in
// its brackets, what a fair draw would give.
TEST(ChartSeries, EachBarReadsAsTheCommandLinesHistogram)
{
    const OddsReport report =
        makeOddsReport(requestFor(1000, 100, 7, 0, 1), oneGroup({1, 1, 2, 2, 2, 5, 60}));
    const HistogramChart bars = histogramChart(report);
    EXPECT_EQ(histogramReadout(bars, 0), "1：中奖后再自动买 6，公平抽签 4.6");
    const std::string table = formatTable(report);
    // Starts at the histogram's heading; each turn of the loop moves on one line, so bar 0 is
    // matched with the line just below the heading.
    std::size_t line = table.find("（条形与其后的数");
    for (std::size_t bin = 0; bin < bars.labels.size(); ++bin) {
        line = table.find('\n', line) + 1;
        const std::string readout = histogramReadout(bars, bin);
        // Cuts the readout after the first kind's name, which leaves "6，公平抽签 4.6" for bar 0. The
        // length counts UTF-8 bytes, as find() and substr() do.
        const std::string runs = readout.substr(readout.find("自动买 ") + std::string("自动买 ").size());
        const std::string tableLine = table.substr(line, table.find('\n', line) - line);
        // Looks for the second space from the end, so what remains is the line's last two fields,
        // such as "6 (4.6)".
        const std::string tableRuns = tableLine.substr(tableLine.rfind(' ', tableLine.rfind(' ') - 1) + 1);
        // Puts the readout's two numbers into the table's form: 6 from before the comma and 4.6
        // from after the last space become "6 (4.6)".
        EXPECT_EQ(runs.substr(0, runs.find("，")) + " (" + runs.substr(runs.rfind(' ') + 1) + ")", tableRuns)
            << readout << " against " << tableLine;
        EXPECT_EQ(readout.substr(0, readout.find("：")), bars.labels[bin]);
    }
}

// The first runs' curve beside the runs after a win: the axis reaches the dearer of the two, and
// the readout gives both kinds and the fair draw.
TEST(ChartSeries, TheFirstRunsHaveACurveAndAReadoutOfTheirOwn)
{
    OddsOutcome outcome = oneGroup({1, 2, 2, 5});
    outcome.firstRun.batchesToWin = {3, 3, 40, 9000};
    // Each first run is a group of its own, unlike the runs after a win, which share one.
    outcome.firstRun.groupSizes = {1, 1, 1, 1};
    outcome.firstRun.independentRuns = true;
    const OddsReport report = makeOddsReport(requestFor(1000, 100, 4, 0, 1), outcome);
    const WinChanceChart chart = winChanceChart(report);
    // The dearest first run takes 9000 batches of 100, or 900000 yuan, against 500 for the dearest
    // run after a win. Multiplying by the unit makes the check hold whatever unit the axis has.
    EXPECT_GE(chart.xMost * chart.yuanPerUnit, 9000 * 100.0);
    EXPECT_TRUE(chart.logarithmic) << "first runs up to 9000 batches beside a fair mean of 10";
    // Both curves must span the axis, so the runs after a win, which have all won by 500 yuan,
    // stay at 100 % up to the far end.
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
    // The point before the step is its foot. Stepping back is valid because the curve's first
    // point has y = 0 and so cannot be the one found.
    EXPECT_EQ(std::prev(step)->y, 0);
    // 350 yuan buy three whole batches: two of the four first runs had won by then, and a fair
    // draw wins with 1 - 0.9 * 0.9 * 0.9 = 27.1 %.
    EXPECT_EQ(chanceReadout(report, 350),
              "花 350 元以内中奖的机会：中奖后再自动买 75%，第一次自动买 50%，公平抽签 27.1%");
}

// The count axis is labelled in whole runs; with one run or three it read "0, 0, 1" and
// "0, 1, 1, 2, 2" when its steps were fractions of a run.
TEST(ChartSeries, TheCountAxisStepsInWholeRuns)
{
    // The axis ends on a whole step and has at most five of them. For 1234 runs a step of 200
    // would need seven, so the step is 500 and the axis ends at 1500.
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
        // Each run won in its first batch, so they share one bar and its height is the number of
        // runs.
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
    // 1000 person-times in batches of 10 make a fair mean of 100 batches, so a ratio below is the
    // mean number of batches divided by 100.
    const OddsRequest request = requestFor(1000, 10, 1000, 0, 1);
    OddsOutcome outcome = oneGroup({100});
    EXPECT_FALSE(machineGridChart(makeOddsReport(request, outcome)).has_value()) << "no grid, no chart";
    // Two groups each: the ratio is batches / 100, the faster clock's machines the dearer.
    for (const Machine& machine : gridMachines(request)) {
        MachineRuns& runs = outcome.grid.emplace_back();
        runs.machine = machine;
        // The machines with the first tick get 150 batches and a ratio of 1.5, the others 60 and
        // 0.6, so a point that lands on the wrong line shows.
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
    // The two kinds are emptied in different ways, one keeping two groups of size 0 and the other
    // having no groups; neither may leave a point on the last line.
    outcome.grid.back().afterAWin.groupSizes = {0, 0};
    outcome.grid.back().firstRun.batchesToWin.clear();
    outcome.grid.back().firstRun.groupSizes.clear();
    const auto chart = machineGridChart(makeOddsReport(request, outcome));
    ASSERT_TRUE(chart);
    ASSERT_EQ(chart->lines.size(), kGridTicks.size());
    EXPECT_EQ(chart->lines.front().name, "时钟每 1 毫秒一跳");
    EXPECT_EQ(chart->lines.back().name, "时钟每 15.625 毫秒一跳");
    // The machine emptied above belongs to this line, which is therefore one point short.
    EXPECT_EQ(chart->lines.back().points.size(), kGridBatchTimes.size() - 1);
    const MachineGridChart::Point& first = chart->lines.front().points.front();
    EXPECT_DOUBLE_EQ(first.batchMicroseconds, 1);
    EXPECT_DOUBLE_EQ(first.ratio, 1.5);
    ASSERT_TRUE(first.interval);
    EXPECT_DOUBLE_EQ(first.interval->low, 1.5);
    // The second line is read here because its machine with the slowest batches kept its runs,
    // unlike the last line's.
    EXPECT_DOUBLE_EQ(chart->lines[1].points.back().batchMicroseconds, 1000);
    EXPECT_DOUBLE_EQ(chart->lines[1].points.back().ratio, 0.6);
    EXPECT_EQ(chart->lines.back().firstRunPoints.size(), kGridBatchTimes.size() - 1);
    const MachineGridChart::Point& firstRun = chart->lines.front().firstRunPoints.front();
    EXPECT_DOUBLE_EQ(firstRun.batchMicroseconds, 1);
    EXPECT_DOUBLE_EQ(firstRun.ratio, 3);
    const MachineGridChart::Point& slowest = chart->lines[1].firstRunPoints.back();
    // At 60 batches after a win the first runs take 120, 120 and 1000, a mean of 413.3 and a ratio
    // of about 4.13.
    EXPECT_DOUBLE_EQ(slowest.ratio, (120.0 + 120 + 1000) / 3 / 100);
    ASSERT_TRUE(slowest.interval);
    EXPECT_DOUBLE_EQ(chart->xLeast, 1);
    EXPECT_DOUBLE_EQ(chart->xMost, 1000);
    EXPECT_LT(chart->yLeast, 0.6);
    EXPECT_GT(chart->yMost, slowest.interval->high) << "the axis covers the first runs' intervals too";
    EXPECT_DOUBLE_EQ(chart->fairRatio, 1);
}

// Each batch time reads every tick that has a point there, both kinds with their intervals, the
// ratios in three significant figures however small: 2147483647 / 1 costs about 0.0000127 of a
// fair draw, which two decimals showed as 0.00.
TEST(ChartSeries, TheGridReadsEachBatchTimeAsTheCommandLineWritesItsRatios)
{
    // Written out by hand with gaps: the second tick has no point at 1 microsecond, neither line
    // has first runs at 10, and some points have no interval.
    MachineGridChart chart;
    chart.lines = {{"时钟每 1 毫秒一跳",
                    {{1, 1.27e-5, Interval{1.2652e-5, 1.2751e-5}}, {10, 0.5, std::nullopt}},
                    {{1, 7.12e-6, std::nullopt}}},
                   {"时钟每 4 毫秒一跳", {{10, 1.0045, Interval{0.9, 1.11}}}, {}}};
    // Both lines have a point at 10 and it appears once; the times come in rising order.
    EXPECT_EQ(machineGridBatchTimes(chart), (std::vector<double>{1, 10}));
    // The tick without a point at this time is left out, and a ratio without an interval has no
    // brackets.
    EXPECT_EQ(machineGridReadout(chart, 1),
              "时钟每 1 毫秒一跳：中奖后再自动买 0.0000127（0.0000127–0.0000128），第一次自动买 0.00000712");
    EXPECT_EQ(
        machineGridReadout(chart, 10),
        "时钟每 1 毫秒一跳：中奖后再自动买 0.500；时钟每 4 毫秒一跳：中奖后再自动买 1.00（0.900–1.11）");

    // The same runs through the report: what the readout gives is the command line's cell.
    const OddsRequest request = requestFor(2147483647, 1, 200, 0, 1);
    // The mean of 27000 and 27546 is 27273 batches of one, and 27273 / 2147483647 is about
    // 0.0000127. The two runs differ and stand in groups of their own, which gives the ratio an
    // interval.
    OddsOutcome outcome = oneGroup({27000, 27546});
    outcome.afterAWin.groupSizes = {1, 1};
    for (const Machine& machine : gridMachines(request)) {
        MachineRuns& runs = outcome.grid.emplace_back();
        runs.machine = machine;
        runs.afterAWin.batchesToWin = {27000, 27546};
        runs.afterAWin.groupSizes = {1, 1};
    }
    const OddsReport report = makeOddsReport(request, outcome);
    const auto grid = machineGridChart(report);
    ASSERT_TRUE(grid);
    const std::string readout = machineGridReadout(*grid, 1);
    const std::string heading = "时钟每 1 毫秒一跳：中奖后再自动买 ";
    ASSERT_EQ(readout.substr(0, heading.size()), heading) << readout;
    // There are no first runs, so the text between the heading and the first "；", where the next
    // tick begins, is one ratio with its interval.
    const std::string cell = readout.substr(heading.size(), readout.find("；") - heading.size());
    EXPECT_EQ(cell.substr(0, cell.find("（")), "0.0000127");
    // The two spaces in front tie the match to the start of a cell, so the text cannot be found as
    // the tail of a longer number.
    EXPECT_NE(formatTable(report).find("  " + cell), std::string::npos) << cell;
}

} // namespace
} // namespace zorvane
