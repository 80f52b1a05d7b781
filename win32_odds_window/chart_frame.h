#pragma once

#include "win32_odds_window/chart_axes.h"
#include "win32_odds_window/chart_ink.h"
#include "win32_odds_window/chart_legend.h"

#include <windows.h>

#include <string>
#include <vector>

namespace zorvane::win32_odds {

// Where the parts of a chart go in its bounds: the title above the plot, the y labels and the y
// title left of it, the x labels, the x title and the legend under it.
struct ChartFrame {
    RECT bounds{};
    PlotArea area; // its rectangle; the chart sets the ranges
    int titleTop = 0;
    int xTitleTop = 0;
    int yLabelWidth = 0;
    RECT legendBand{};
};

// The width a legend may take under a chart in `bounds`.
int legendWidth(const ChartInk& ink, const RECT& bounds);
ChartFrame frameChart(HDC dc, const ChartInk& ink, const RECT& bounds, const std::vector<AxisTick>& yTicks,
                      int legendHeight);

// The title, the y grid lines and labels, the axes, the axes' titles and the legend.
void drawFrame(HDC dc, const ChartInk& ink, const ChartFrame& frame, const std::string& title,
               const std::string& xTitle, const std::string& yTitle, const std::vector<AxisTick>& yTicks,
               const ChartLegend& legend);
// The x grid lines, with a tick mark and a label under the axis for each.
void drawXTicks(HDC dc, const ChartInk& ink, const PlotArea& area, const std::vector<AxisTick>& ticks);

} // namespace zorvane::win32_odds
