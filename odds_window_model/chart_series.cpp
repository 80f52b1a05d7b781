/*
 * Turns an odds report into toolkit-free chart data and into the texts shown under the pointer.
 * The three chart builders fix the titles, the axis ranges and the points, so a window has only to
 * draw them. Costs are worked out in yuan and divided by the chart's unit just before they are
 * stored, while the chance readout takes plain yuan again. The grid's readout looks points up by
 * exact batch time, so it must be given a value that machineGridBatchTimes returned.
 */
#include "odds_window_model/chart_series.h"

#include "odds/number_texts.h"
#include "odds/report_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zorvane {
namespace {

// The number of steps, not of points: the loop that uses it includes both ends and so makes 401
// points.
constexpr int kFairCurvePoints = 400;

// Yuan on the axis in 万 or 亿 once they run long, as they are read.
struct YuanScale {
    double yuanPerUnit;
    const char* title;
};

// A larger unit starts only at ten of it, so the axis never ends at a small fraction: 99,999 yuan
// stay in yuan, 250,000 become 25 万, and 1e9 become 10 亿.
YuanScale yuanScale(double mostYuan)
{
    if (mostYuan >= 1e9)
        return {1e8, "花费（亿元）"};
    if (mostYuan >= 1e5)
        return {1e4, "花费（万元）"};
    return {1, "花费（元）"};
}

// A step of 1, 2 or 5 times a power of ten, never below one run, that cuts `most` into at most
// five parts: a count axis labelled "0, 0, 1" would say nothing.
double countStep(double most)
{
    // For a most of 230 this is 46; 1, 2, 5, 10 and 20 are too small, so the step is 50. Starting
    // at a power of 1 keeps the step a whole run: a most of 1 gives 0.2 and the step 1.
    const double raw = most / 5;
    for (double power = 1;; power *= 10)
        for (double factor : {1.0, 2.0, 5.0})
            if (raw <= factor * power)
                return factor * power;
}

// The share of runs won within each cost, rising at every cost a run ended at, from nothing at
// the axis's start to the share of all runs at its end.
std::vector<ChartPoint> stepCurve(const ObservedRuns& runs, double unitsPerBatch, double xLeast, double xMost)
{
    // Each distinct cost adds two points at the same x, the chance before and after it, which
    // draws the upright of the step. Batches 3, 3, 7 at one unit each give (3, 0), (3, 66.7), (7,
    // 66.7), (7, 100), then a level stretch to xMost.
    std::vector<ChartPoint> curve{{xLeast, 0}};
    double chance = 0;
    const std::vector<std::int32_t>& sorted = runs.sortedBatches();
    for (auto it = sorted.begin(); it != sorted.end();) {
        const double x = *it * unitsPerBatch;
        // Jumps past all runs that ended at the same batch, so duplicates make one step. The
        // distance from the start is then the number of runs won by that batch.
        it = std::upper_bound(it, sorted.end(), *it);
        curve.push_back({x, chance * 100});
        chance = static_cast<double>(it - sorted.begin()) / static_cast<double>(sorted.size());
        curve.push_back({x, chance * 100});
    }
    curve.push_back({xMost, chance * 100});
    return curve;
}

std::string joined(const std::vector<std::string>& parts, const char* between)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i > 0 ? between : "") + parts[i];
    return text;
}

} // namespace

WinChanceChart winChanceChart(const OddsReport& report)
{
    // A batch costs as many yuan as it buys person-times, so this factor turns batches into yuan
    // throughout.
    const double perBatch = report.request.personTimesPerBatch;
    WinChanceChart chart;
    chart.title = kWinChanceTitle;
    chart.yTitle = "已中奖的机会（%）";
    const ObservedRuns& firstRuns = report.firstRun.runs;
    // One kind of run far from the fair draw is enough for a logarithmic axis. Empty first runs
    // are kept out of the comparison here and out of the axis's end below.
    chart.logarithmic = rangesDifferByOrdersOfMagnitude(report.afterAWin.runs, report.fair)
                        || (!firstRuns.empty() && rangesDifferByOrdersOfMagnitude(firstRuns, report.fair));
    // The axis reaches the longest run or the fair draw's 99% cost, whichever is more, so no step
    // curve has a point beyond xMost.
    double mostYuan = std::max(static_cast<double>(report.afterAWin.runs.mostBatches()) * perBatch,
                               static_cast<double>(report.fair.yuanForShare(kP99Share)));
    if (!firstRuns.empty())
        mostYuan = std::max(mostYuan, static_cast<double>(firstRuns.mostBatches()) * perBatch);
    // A logarithmic axis starts at the first batch's cost; a linear one at nothing spent.
    const double leastYuan = chart.logarithmic ? perBatch : 0;
    const YuanScale scale = yuanScale(mostYuan);
    chart.yuanPerUnit = scale.yuanPerUnit;
    chart.xTitle = std::string(scale.title) + (chart.logarithmic ? "，对数刻度" : "");
    chart.xLeast = leastYuan / scale.yuanPerUnit;
    chart.xMost = mostYuan / scale.yuanPerUnit;

    chart.zorvaneDraws =
        stepCurve(report.afterAWin.runs, perBatch / scale.yuanPerUnit, chart.xLeast, chart.xMost);
    if (!firstRuns.empty())
        chart.firstRunDraws = stepCurve(firstRuns, perBatch / scale.yuanPerUnit, chart.xLeast, chart.xMost);

    // On a logarithmic axis the points are spaced by equal factors, so they lie evenly as drawn:
    // halfway from 1 to 10,000 yuan is 100, not 5,000. The chance is asked for in batches, from
    // the unscaled yuan.
    for (int i = 0; i <= kFairCurvePoints; ++i) {
        const double share = static_cast<double>(i) / kFairCurvePoints;
        const double yuan =
            chart.logarithmic ? leastYuan * std::pow(mostYuan / leastYuan, share) : mostYuan * share;
        chart.fairDraw.push_back(
            {yuan / scale.yuanPerUnit, report.fair.chanceWonWithin(yuan / perBatch) * 100});
    }
    return chart;
}

HistogramChart histogramChart(const OddsReport& report)
{
    // The last 1 is the starting value of most. With no bins, or none above one run, the axis
    // still reaches 1 instead of having no height.
    HistogramChart chart{kHistogramTitle, "批数（每组的第一批）", "次数", {}, {}, {}, 1};
    for (const HistogramBin& bin : report.histogram) {
        // Only the first batch of each bin: a dozen ranges such as 1001-1200 would not fit.
        chart.labels.push_back(bin.open ? ">" + countText(static_cast<double>(bin.firstBatch - 1))
                                        : countText(static_cast<double>(bin.firstBatch)));
        chart.zorvaneRuns.push_back(static_cast<double>(bin.runs));
        chart.fairRuns.push_back(bin.fairRuns);
        chart.most = std::max({chart.most, static_cast<double>(bin.runs), bin.fairRuns});
    }
    chart.axisStep = countStep(chart.most);
    // Rounds the top up to a whole number of steps: 230 runs at a step of 50 end the axis at 250.
    chart.axisMost = chart.axisStep * std::ceil(chart.most / chart.axisStep);
    return chart;
}

std::string chanceReadout(const OddsReport& report, double yuan)
{
    // Only whole batches can be bought: 23 yuan at 5 a batch count as 4 batches, for the fair draw
    // as well, so that all the chances belong to the same purchases. A pointer left of zero counts
    // as nothing spent.
    const auto batches = static_cast<std::int64_t>(std::max(0.0, yuan) / report.request.personTimesPerBatch);
    std::string text = "花 " + yuanText(yuan) + " 元以内中奖的机会：";
    for (const RunKind kind : kShownRunKinds) {
        const ObservedRuns& runs = report.of(kind).runs;
        text += std::string(runKindHeading(kind)) + " "
                + (runs.empty() ? std::string(kUnknownFigure) : percentText(runs.chanceWonWithin(batches)))
                + "，";
    }
    return text + kFairDrawHeading + " "
           + percentText(report.fair.chanceWonWithin(static_cast<double>(batches)));
}

// The runs were counted and are written whole; the fair draw's figure is an expectation and may
// have a fraction. A bin outside the chart throws std::out_of_range.
std::string histogramReadout(const HistogramChart& chart, std::size_t bin)
{
    return chart.labels.at(bin) + "：" + runKindHeading(RunKind::AfterAWin) + " "
           + std::to_string(static_cast<std::int64_t>(chart.zorvaneRuns.at(bin))) + "，" + kFairDrawHeading
           + " " + expectedRunsText(chart.fairRuns.at(bin));
}

std::vector<double> machineGridBatchTimes(const MachineGridChart& chart)
{
    std::vector<double> times;
    for (const MachineGridChart::Line& line : chart.lines)
        for (const RunKind kind : kShownRunKinds)
            for (const MachineGridChart::Point& point : line.of(kind))
                times.push_back(point.batchMicroseconds);
    // std::unique drops only neighbouring duplicates, so the sort has to come first. Ticks
    // measured at the same batch time share one entry.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

std::string machineGridReadout(const MachineGridChart& chart, double batchMicroseconds)
{
    std::vector<std::string> ticks;
    for (const MachineGridChart::Line& line : chart.lines) {
        std::vector<std::string> kinds;
        for (const RunKind kind : kShownRunKinds) {
            const std::vector<MachineGridChart::Point>& points = line.of(kind);
            const auto point =
                std::find_if(points.begin(), points.end(), [&](const MachineGridChart::Point& each) {
                    // Exact equality works because the times are copies of the points' own values.
                    // A time from anywhere else, such as a raw pointer position, may match no
                    // point and give an empty text.
                    return each.batchMicroseconds == batchMicroseconds;
                });
            if (point != points.end())
                kinds.push_back(std::string(runKindHeading(kind)) + " "
                                + ratioWithIntervalText({point->ratio, point->interval}));
        }
        if (!kinds.empty())
            ticks.push_back(line.name + "：" + joined(kinds, "，"));
    }
    return joined(ticks, "；");
}

std::optional<MachineGridChart> machineGridChart(const OddsReport& report)
{
    MachineGridChart chart;
    chart.title = kMachineGridTitle;
    chart.xTitle = "每批另需（微秒，对数刻度）";
    chart.yTitle = std::string("平均花费之比（") + kFairDrawHeading + " = 1）";
    // Starting both bounds at the fair ratio keeps its line inside the chart even when every ratio
    // lies on one side of it.
    double least = chart.fairRatio;
    double most = chart.fairRatio;
    bool anyPoint = false;
    chart.xLeast = std::numeric_limits<double>::infinity();
    chart.xMost = 0;
    for (const MachineEstimate& machine : report.grid) {
        const std::string name = "时钟每 "
                                 + picosecondsIn(machine.machine.tickPicoseconds, kPicosecondsPerMillisecond)
                                 + " 毫秒一跳";
        // Machines with the same tick text share a line, whatever their order in the grid; new
        // lines keep the order in which their ticks first appear.
        auto line = std::find_if(chart.lines.begin(), chart.lines.end(),
                                 [&name](const MachineGridChart::Line& each) { return each.name == name; });
        if (line == chart.lines.end())
            line = chart.lines.insert(chart.lines.end(), {name, {}});
        const double microseconds = static_cast<double>(machine.machine.batchPicoseconds)
                                    / static_cast<double>(kPicosecondsPerMicrosecond);
        chart.xLeast = std::min(chart.xLeast, microseconds);
        chart.xMost = std::max(chart.xMost, microseconds);
        // Pairs each estimate with the points it belongs to. The pointers hold for this machine
        // only, since inserting a line for a later one may move the lines.
        const std::pair<const std::optional<Estimate>*, std::vector<MachineGridChart::Point>*> kinds[] = {
            {&machine.costRatio, &line->points}, {&machine.firstRunCostRatio, &line->firstRunPoints}};
        for (const auto& [estimate, points] : kinds) {
            if (!*estimate)
                continue;
            const Estimate& ratio = **estimate;
            points->push_back({microseconds, ratio.value, ratio.interval});
            // An interval widens the bounds by its ends; a ratio without one counts by itself.
            least = std::min({least, ratio.value, ratio.interval ? ratio.interval->low : ratio.value});
            most = std::max({most, ratio.value, ratio.interval ? ratio.interval->high : ratio.value});
            anyPoint = true;
        }
    }
    if (!anyPoint)
        return std::nullopt;
    // A tenth of the span spare on either side, never below nothing.
    const double spare = (most - least) / 10;
    // Bounds of 0.6 and 1.4 become 0.52 and 1.48. The lower one stops at 0 because a ratio of
    // costs cannot be negative.
    chart.yLeast = std::max(0.0, least - spare);
    chart.yMost = most + spare;
    return chart;
}

} // namespace zorvane
