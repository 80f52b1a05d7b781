/*
 * Draws the win chance curves and the histogram, and works out where the curves lie without
 * drawing them. In each case the legend is laid out first, because its height decides how much
 * room the frame leaves for the plot; then the axis ranges are set, and after that values can be
 * turned into pixels. Drawing and measuring the curve chart share one framing function, so a
 * pointer position read through the measured area agrees with the picture for the same chart,
 * bounds and dpi.
 */
#include "win32_odds_window/chart_drawing.h"

#include "odds/report_texts.h"
#include "odds_window_model/chart_palette.h"
#include "odds_window_model/run_kind_heading.h"
#include "win32_common/gdi_objects.h"
#include "win32_common/wide_text.h"
#include "win32_odds_window/chart_frame.h"
#include "win32_odds_window/chart_ink.h"
#include "win32_odds_window/chart_legend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorvane::win32_odds {
namespace {

// Each kind of run that has a curve, then the fair draw.
std::vector<LegendEntry> curvesLegend(const WinChanceChart& chart)
{
    // A kind without points gets no entry, by the same test that decides whether its curve is
    // drawn, so legend and curves agree.
    std::vector<LegendEntry> entries;
    for (const RunKind kind : kShownRunKinds)
        if (!chart.draws(kind).empty())
            entries.push_back({win32::wideFromUtf8(runKindHeading(kind)),
                               gdiColour(runKindColour(kind)),
                               LegendSwatch::Line,
                               {}});
    entries.push_back(
        {win32::wideFromUtf8(kFairDrawHeading), gdiColour(kFairDrawColour), LegendSwatch::Line, {}});
    return entries;
}

// The histogram holds the runs after a win.
std::vector<LegendEntry> barsLegend()
{
    return {{win32::wideFromUtf8(runKindHeading(RunKind::AfterAWin)),
             gdiColour(kAfterAWinColour),
             LegendSwatch::Square,
             {}},
            {win32::wideFromUtf8(kFairDrawHeading), gdiColour(kFairDrawColour), LegendSwatch::Square, {}}};
}

std::vector<AxisTick> percentTicks()
{
    return labelledTicks(ticksEvery(0, 100, niceStep(100)), "%.0f%%");
}

ChartFrame frameWinChanceChart(HDC dc, const ChartInk& ink, const WinChanceChart& chart, const RECT& bounds,
                               const ChartLegend& legend)
{
    // The frame comes back with its rectangle laid out but without this chart's axis ranges, which
    // must be filled in before a value is mapped to a pixel.
    ChartFrame frame = frameChart(dc, ink, bounds, percentTicks(), legend.height());
    frame.area.xLeast = chart.xLeast;
    frame.area.xMost = chart.xMost;
    frame.area.logarithmic = chart.logarithmic;
    frame.area.yMost = 100;
    return frame;
}

void drawCurve(HDC dc, const PlotArea& area, const std::vector<ChartPoint>& points, COLORREF colour,
               int width)
{
    // Polyline needs at least two points; a shorter curve leaves no mark.
    std::vector<POINT> pixels;
    pixels.reserve(points.size());
    for (const ChartPoint& point : points)
        pixels.push_back({area.xPixel(point.x), area.yPixel(point.y)});
    const win32::GdiObject<HPEN> pen(CreatePen(PS_SOLID, width, colour));
    const win32::SelectedObject selected(dc, pen);
    Polyline(dc, pixels.data(), static_cast<int>(pixels.size()));
}

} // namespace

PlotArea winChancePlotArea(const WinChanceChart& chart, const RECT& bounds, int dpi)
{
    const ChartInk ink(dpi);
    // No window's context is at hand, so the text is measured on the screen's, which must be
    // released again.
    HDC screen = GetDC(nullptr);
    const ChartLegend legend(screen, ink, curvesLegend(chart), legendWidth(ink, bounds));
    const PlotArea area = frameWinChanceChart(screen, ink, chart, bounds, legend).area;
    ReleaseDC(nullptr, screen);
    return area;
}

void drawWinChanceChart(HDC dc, const WinChanceChart& chart, const RECT& bounds, int dpi)
{
    const ChartInk ink(dpi);
    const ChartLegend legend(dc, ink, curvesLegend(chart), legendWidth(ink, bounds));
    const ChartFrame frame = frameWinChanceChart(dc, ink, chart, bounds, legend);
    const PlotArea& area = frame.area;
    // The vertical grid lines go down before the frame, so the axes drawn with it cover them where
    // they meet.
    drawXTicks(dc, ink, area, labelledTicks(axisTicks(area.xLeast, area.xMost, area.logarithmic), "%g"));
    drawFrame(dc, ink, frame, chart.title, chart.xTitle, chart.yTitle, percentTicks(), legend);
    const int curveWidth = ink.px(2);
    // The fair draw goes first, so the curves of the runs lie over it where they cross.
    drawCurve(dc, area, chart.fairDraw, gdiColour(kFairDrawColour), curveWidth);
    for (const RunKind kind : kShownRunKinds)
        if (!chart.draws(kind).empty())
            drawCurve(dc, area, chart.draws(kind), gdiColour(runKindColour(kind)), curveWidth);
}

void drawHistogramChart(HDC dc, const HistogramChart& chart, const RECT& bounds, int dpi)
{
    const ChartInk ink(dpi);
    const ChartLegend legend(dc, ink, barsLegend(), legendWidth(ink, bounds));
    const std::vector<AxisTick> yTicks = labelledTicks(ticksEvery(0, chart.axisMost, chart.axisStep), "%.0f");
    ChartFrame frame = frameChart(dc, ink, bounds, yTicks, legend.height());
    // Must be set before drawFrame, which places the y ticks by it; the bars below use the same
    // scale.
    frame.area.yMost = chart.axisMost;
    drawFrame(dc, ink, frame, chart.title, chart.xTitle, chart.yTitle, yTicks, legend);
    const PlotArea& area = frame.area;
    // The labels set the number of bins; both run lists must hold at least as many values, as they
    // are indexed without a check.
    const auto bins = static_cast<int>(chart.labels.size());
    // An empty chart keeps its frame and legend, and the division by the number of bins is
    // avoided.
    if (bins == 0)
        return;
    const double group = static_cast<double>(area.rect.right - area.rect.left) / bins;
    int widestLabel = 0;
    for (const std::string& label : chart.labels)
        widestLabel = std::max(
            widestLabel, static_cast<int>(textSize(dc, ink.labelFont(), win32::wideFromUtf8(label)).cx));
    // Labels that would run into each other are thinned out evenly.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil((widestLabel + ink.px(4)) / group)));
    for (int i = 0; i < bins; ++i) {
        const double left = area.rect.left + group * i;
        // Two bars of 0.4 leave a margin of 0.1 on either side: in a group 50 pixels wide they
        // span 5 to 25 and 25 to 45.
        const double bar = group * 0.4;
        const std::pair<double, COLORREF> bars[] = {
            {chart.zorvaneRuns[static_cast<std::size_t>(i)], gdiColour(kAfterAWinColour)},
            {chart.fairRuns[static_cast<std::size_t>(i)], gdiColour(kFairDrawColour)}};
        for (int side = 0; side < 2; ++side) {
            // The left bar's right edge and the right bar's left edge round the same sum, so the
            // two meet without a gap or an overlap.
            const int x = static_cast<int>(std::lround(left + group * 0.1 + bar * side));
            const RECT shape{x, area.yPixel(bars[side].first),
                             static_cast<int>(std::lround(left + group * 0.1 + bar * (side + 1))),
                             area.rect.bottom};
            // The brush is a temporary that lives until the end of this statement, so it is
            // deleted after FillRect has used it.
            FillRect(dc, &shape, win32::GdiObject<HBRUSH>(CreateSolidBrush(bars[side].second)));
        }
        // With a widest label of 30 pixels, a space of 4 and groups of 20, labelEvery is ceil(34 /
        // 20) = 2, so bins 0, 2, 4 and so on are labelled.
        if (i % labelEvery == 0)
            drawText(dc, ink.labelFont(), win32::wideFromUtf8(chart.labels[static_cast<std::size_t>(i)]),
                     static_cast<int>(std::lround(left + group / 2)), area.rect.bottom + ink.px(5),
                     TA_CENTER | TA_TOP);
    }
}

} // namespace zorvane::win32_odds
