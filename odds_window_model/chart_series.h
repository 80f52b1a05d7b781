#pragma once

#include "odds/odds_report.h"
#include "odds_window_model/run_kind_heading.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvane {

struct ChartPoint {
    double x;
    double y;
};

// The win-chance chart as any toolkit draws it: x in the axis's unit of yuan (元, 万元 or 亿元),
// y in percent. Each kind of Zorvane's runs is a step curve; the fair draw a smooth one.
struct WinChanceChart {
    std::string title;
    std::string xTitle; // "花费（万元）", with "，对数刻度" on a logarithmic axis
    std::string yTitle;
    bool logarithmic = false;
    double xLeast = 0;
    double xMost = 0;
    double yuanPerUnit = 1; // 1, 1e4 or 1e8
    std::vector<ChartPoint> zorvaneDraws; // the runs after a win
    std::vector<ChartPoint> firstRunDraws; // empty when no first run finished
    std::vector<ChartPoint> fairDraw;

    const std::vector<ChartPoint>& draws(RunKind kind) const
    {
        return kind == RunKind::AfterAWin ? zorvaneDraws : firstRunDraws;
    }
};

// The histogram of the runs after a win as bars side by side: one label and two heights a bin.
struct HistogramChart {
    std::string title;
    std::string xTitle;
    std::string yTitle;
    std::vector<std::string> labels; // the first batch of each bin, ">5万" for the open one
    std::vector<double> zorvaneRuns;
    std::vector<double> fairRuns;
    double most = 1;
    // The count axis in whole runs: it reaches axisMost in steps of axisStep.
    double axisMost = 1;
    double axisStep = 1;
};

// The cost ratio over the machines of the grid: one line a clock tick and kind of run, the ratio
// against the batch time on a logarithmic axis in microseconds, each point with its interval where
// it has one, and the fair draw's ratio of 1 marked across. A tick's two lines share its colour;
// the first runs' is drawn dashed.
struct MachineGridChart {
    struct Point {
        double batchMicroseconds;
        double ratio;
        std::optional<Interval> interval;
    };
    struct Line {
        std::string name; // "时钟每 15.625 毫秒一跳"
        std::vector<Point> points; // after a win
        std::vector<Point> firstRunPoints;

        const std::vector<Point>& of(RunKind kind) const
        {
            return kind == RunKind::AfterAWin ? points : firstRunPoints;
        }
    };
    std::string title;
    std::string xTitle;
    std::string yTitle;
    double xLeast = 1;
    double xMost = 1;
    // Covers every point, every interval and the fair ratio.
    double yLeast = 0;
    double yMost = 2;
    double fairRatio = 1;
    std::vector<Line> lines;
};

// Requires a report with at least one finished run.
WinChanceChart winChanceChart(const OddsReport& report);
HistogramChart histogramChart(const OddsReport& report);
// Nothing where the report has no grid, or no machine of it finished a run.
std::optional<MachineGridChart> machineGridChart(const OddsReport& report);

// The values under the pointer, each written as the command line writes it.
// "花 3.012万 元以内中奖的机会：中奖后再自动买 83%，第一次自动买 71.5%，公平抽签 60.1%".
std::string chanceReadout(const OddsReport& report, double yuan);
// "1：中奖后再自动买 123，公平抽签 118.3" for the bin-th bar.
std::string histogramReadout(const HistogramChart& chart, std::size_t bin);
// The batch times of the grid's points, least first, each once: where its chart is read.
std::vector<double> machineGridBatchTimes(const MachineGridChart& chart);
// "时钟每 1 毫秒一跳：中奖后再自动买 0.812（0.700–0.913），第一次自动买 0.653（0.568–0.737）；时钟每
// 4 毫秒一跳：…": each tick's ratios at that batch time, a tick with no point there left out.
std::string machineGridReadout(const MachineGridChart& chart, double batchMicroseconds);

inline constexpr const char* kWinChanceTitle = "花费多少元后已中奖的机会";
inline constexpr const char* kHistogramTitle = "中奖前的批数（中奖后再自动买）";
inline constexpr const char* kMachineGridTitle = "不同电脑上的平均花费之比";
// The grid chart's legend: which stroke is which kind of run.
inline constexpr const char* kSolidLineKind = "实线：中奖后再自动买";
inline constexpr const char* kDashedLineKind = "虚线：第一次自动买";
inline constexpr const char* kReadoutHint = "把指针移到曲线上，可看花多少元以内中奖的机会";

} // namespace zorvane
