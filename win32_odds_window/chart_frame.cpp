/*
 * Lays out and draws what surrounds a chart's plot: title, axes, grid, tick labels and legend.
 * frameChart measures the texts and fixes the positions, the caller then sets the axis ranges in
 * the frame's area, and drawFrame and drawXTicks draw by them. The order matters, as tick values
 * are mapped through those ranges.
 */
#include "win32_odds_window/chart_frame.h"

#include "win32_common/font_metrics.h"
#include "win32_common/wide_text.h"

#include <algorithm>

namespace zorvane::win32_odds {
namespace {

constexpr int kGap = 6;
constexpr int kRightMargin = 16;

} // namespace

// Must match the width of legendBand in frameChart, which leaves the same gap at both sides; the
// legend is laid out to this width before the frame exists.
int legendWidth(const ChartInk& ink, const RECT& bounds)
{
    return static_cast<int>(bounds.right - bounds.left) - 2 * ink.px(kGap);
}

ChartFrame frameChart(HDC dc, const ChartInk& ink, const RECT& bounds, const std::vector<AxisTick>& yTicks,
                      int legendHeight)
{
    const int titleLine = win32::lineHeight(dc, ink.titleFont());
    const int labelLine = win32::lineHeight(dc, ink.labelFont());
    const int gap = ink.px(kGap);
    ChartFrame frame;
    frame.bounds = bounds;
    // The widest y label decides how far the plot moves right, so the ticks measured here should
    // be those drawn later.
    for (const AxisTick& tick : yTicks)
        frame.yLabelWidth =
            std::max(frame.yLabelWidth, static_cast<int>(textSize(dc, ink.labelFont(), tick.label).cx));
    frame.titleTop = static_cast<int>(bounds.top) + gap;
    const int legendTop = static_cast<int>(bounds.bottom) - gap - legendHeight;
    frame.legendBand = {bounds.left + gap, legendTop, bounds.right - gap, legendTop + legendHeight};
    frame.xTitleTop = legendTop - gap - labelLine;
    // The plot gets what the texts leave. With bounds of 400 by 300, a gap of 6, a right margin of
    // 16, a title line of 20, label lines of 15, a legend of 20 and y labels 30 wide, the legend
    // starts at 274, the x title at 253, and the plot runs from (63, 32) to (384, 232).
    frame.area.rect = {bounds.left + gap + labelLine + gap + frame.yLabelWidth + gap,
                       frame.titleTop + titleLine + gap, bounds.right - ink.px(kRightMargin),
                       frame.xTitleTop - labelLine - gap};
    return frame;
}

void drawFrame(HDC dc, const ChartInk& ink, const ChartFrame& frame, const std::string& title,
               const std::string& xTitle, const std::string& yTitle, const std::vector<AxisTick>& yTicks,
               const ChartLegend& legend)
{
    const RECT& plot = frame.area.rect;
    const int labelLine = win32::lineHeight(dc, ink.labelFont());
    drawText(dc, ink.titleFont(), win32::wideFromUtf8(title), (plot.left + plot.right) / 2, frame.titleTop,
             TA_CENTER | TA_TOP);
    for (const AxisTick& tick : yTicks) {
        const int y = frame.area.yPixel(tick.value);
        drawLine(dc, ink.gridPen(), plot.left, y, plot.right, y);
        // The text hangs from its top edge, so half a line is taken off to centre it on the grid
        // line.
        drawText(dc, ink.labelFont(), tick.label, plot.left - ink.px(4), y - labelLine / 2,
                 TA_RIGHT | TA_TOP);
    }
    // Drawn after the grid, so that the axes stay on top of it.
    drawLine(dc, ink.axisPen(), plot.left, plot.top, plot.left, plot.bottom);
    drawLine(dc, ink.axisPen(), plot.left, plot.bottom, plot.right, plot.bottom);
    drawText(dc, ink.labelFont(), win32::wideFromUtf8(xTitle), (plot.left + plot.right) / 2, frame.xTitleTop,
             TA_CENTER | TA_TOP);
    // Text turned a quarter left starts at its bottom end. Centred on a plot shorter than itself, it
    // would run off the top of the chart; it runs down past the plot instead.
    const std::wstring sideways = win32::wideFromUtf8(yTitle);
    const int length = textSize(dc, ink.labelFont(), sideways).cx;
    // In a plot from 32 to 232, a title 100 long starts at 132 + 50 = 182 and ends at 82. One 300
    // long would start at 282 and end at -18, so with the bounds' top at 0 and a gap of 6 it
    // starts at 306 and ends at 6.
    drawText(dc, ink.sidewaysFont(), sideways,
             static_cast<int>(plot.left) - ink.px(6) - frame.yLabelWidth - ink.px(4) - labelLine,
             std::max(static_cast<int>(plot.top + plot.bottom) / 2 + length / 2,
                      static_cast<int>(frame.bounds.top) + ink.px(kGap) + length),
             TA_LEFT | TA_TOP);
    legend.draw(frame.legendBand, (plot.left + plot.right) / 2);
}

void drawXTicks(HDC dc, const ChartInk& ink, const PlotArea& area, const std::vector<AxisTick>& ticks)
{
    for (const AxisTick& tick : ticks) {
        const int x = area.xPixel(tick.value);
        drawLine(dc, ink.gridPen(), x, area.rect.top, x, area.rect.bottom);
        // The mark below the axis is 4 layout pixels long and the label starts at 5, just clear of
        // it.
        drawLine(dc, ink.axisPen(), x, area.rect.bottom, x, area.rect.bottom + ink.px(4));
        drawText(dc, ink.labelFont(), tick.label, x, area.rect.bottom + ink.px(5), TA_CENTER | TA_TOP);
    }
}

} // namespace zorvane::win32_odds
