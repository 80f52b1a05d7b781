/*
 * Draws the chart of the machine grid: ratios against batch time on a logarithmic axis, one colour
 * and marker for each line, one stroke style for each kind of run. The legend is built first,
 * since its height decides how much room the frame leaves for the plot; the frame then gives the
 * area that maps values to pixels. While the lines, intervals and markers are drawn, their strokes
 * are collected, and the fair ratio's name goes last, where the fewest of them cross it.
 */
#include "win32_odds_window/machine_grid_drawing.h"

#include "odds/report_texts.h"
#include "odds_window_model/chart_palette.h"
#include "win32_common/gdi_objects.h"
#include "win32_common/wide_text.h"
#include "win32_odds_window/chart_drawing.h"
#include "win32_odds_window/chart_frame.h"
#include "win32_odds_window/chart_ink.h"
#include "win32_odds_window/chart_legend.h"
#include "win32_odds_window/clearest_spot.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace zorvane::win32_odds {
namespace {

// Between the points of neighbouring lines at one batch time, in layout pixels.
constexpr int kLineApart = 4;
// From the interval's bar to either end of its cap, in layout pixels.
constexpr int kIntervalCap = 3;
// The axis reaches this factor beyond the least and the most batch time, so the points set apart
// at either end stay off the axis and its labels.
constexpr double kBatchTimeMargin = 1.4;

// Starts over when there are more lines than markers, so two lines may then share a shape.
MarkerShape machineLineMarker(std::size_t line)
{
    return kMachineLineMarkers[line % kMachineLineMarkers.size()];
}

// Each tick by its colour and marker, then which stroke is which kind of run.
std::vector<LegendEntry> linesLegend(const MachineGridChart& chart)
{
    std::vector<LegendEntry> entries;
    for (std::size_t i = 0; i < chart.lines.size(); ++i)
        entries.push_back({win32::wideFromUtf8(chart.lines[i].name), gdiColour(clockTickColour(i)),
                           LegendSwatch::Line, machineLineMarker(i)});
    entries.push_back({win32::wideFromUtf8(kSolidLineKind), kChartInkColour, LegendSwatch::Line, {}});
    entries.push_back({win32::wideFromUtf8(kDashedLineKind), kChartInkColour, LegendSwatch::DashedLine, {}});
    return entries;
}

// Both the measuring and the drawing function get their frame here, so a position read from the
// one matches the other.
ChartFrame frameMachineGridChart(HDC dc, const ChartInk& ink, const MachineGridChart& chart,
                                 const RECT& bounds, const ChartLegend& legend)
{
    ChartFrame frame = frameChart(dc, ink, bounds, decimalTicks(chart.yLeast, chart.yMost), legend.height());
    // Dividing at one end and multiplying at the other leaves equal room on a logarithmic axis:
    // 100 to 1000 becomes about 71 to 1400. The least batch time must be above zero.
    frame.area.xLeast = chart.xLeast / kBatchTimeMargin;
    frame.area.xMost = chart.xMost * kBatchTimeMargin;
    frame.area.logarithmic = true;
    frame.area.yLeast = chart.yLeast;
    frame.area.yMost = chart.yMost;
    return frame;
}

// A line's points in pixels, moved sideways by the line's place among the lines: each tick's two
// kinds of run side by side.
struct DrawnPoint {
    POINT centre;
    std::optional<std::pair<int, int>> interval; // top and bottom pixel
};

std::vector<DrawnPoint> drawnPoints(const PlotArea& area, const MachineGridChart& chart, std::size_t line,
                                    std::size_t kindIndex, int apart)
{
    const std::size_t kinds = std::size(kShownRunKinds);
    // The places run over all lines and kinds and are centred on the true batch time. With three
    // lines, two kinds and 4 pixels apart, the six places have their middle at 2.5, so the shifts
    // are -10, -6, -2, 2, 6 and 10.
    const double middle = (static_cast<double>(chart.lines.size() * kinds) - 1) / 2;
    const double place = static_cast<double>(line * kinds + kindIndex);
    const int shift = static_cast<int>(std::lround((place - middle) * apart));
    // An interval reaching beyond the y axis is cut at its edge, so its bar stays in the plot. The
    // point itself is not clamped.
    const auto within = [&area](double ratio) { return std::clamp(ratio, area.yLeast, area.yMost); };
    std::vector<DrawnPoint> points;
    for (const MachineGridChart::Point& point : chart.lines[line].of(kShownRunKinds[kindIndex])) {
        DrawnPoint drawn{{area.xPixel(point.batchMicroseconds) + shift, area.yPixel(point.ratio)},
                         std::nullopt};
        // Pixels count downwards, so the high end is the top of the bar.
        if (point.interval)
            drawn.interval = {area.yPixel(within(point.interval->high)),
                              area.yPixel(within(point.interval->low))};
        points.push_back(drawn);
    }
    return points;
}

// The fair ratio's name beside its line, above or below it, at the right, the left or the middle,
// wherever no line of the machines runs through it.
void nameFairLine(HDC dc, const ChartInk& ink, const PlotArea& area, int fairY,
                  const std::vector<Stroke>& strokes)
{
    const std::wstring name = win32::wideFromUtf8(kFairDrawHeading);
    // The spot holds the name with a margin, so no line passes close by either.
    const int margin = ink.px(2);
    const SIZE text = textSize(dc, ink.labelFont(), name);
    const SIZE spot{text.cx + 2 * margin, text.cy + 2 * margin};
    const RECT& plot = area.rect;
    // In order of preference. For each of these the place above the line is tried before the one
    // below, so the first choice is at the right, above.
    const int lefts[] = {static_cast<int>(plot.right) - ink.px(2) - spot.cx,
                         static_cast<int>(plot.left) + ink.px(2),
                         static_cast<int>(plot.left + plot.right - spot.cx) / 2};
    const int tops[] = {fairY - spot.cy, fairY + 1};
    // Only spots wholly within the plot's height are kept: a fair line near the top leaves just
    // those below it, and one near the bottom just those above.
    std::vector<RECT> spots;
    for (int left : lefts)
        for (int top : tops)
            if (top >= plot.top && top + spot.cy <= plot.bottom)
                spots.push_back({left, top, left + spot.cx, top + spot.cy});
    // In a plot too low for the name on either side it is left out; clearestSpot() needs at least
    // one spot.
    if (spots.empty())
        return;
    const RECT& chosen = spots[clearestSpot(spots, strokes)];
    drawText(dc, ink.labelFont(), name, chosen.left + margin, chosen.top + margin, TA_LEFT | TA_TOP,
             gdiColour(kFairDrawColour));
}

} // namespace

PlotArea machineGridPlotArea(const MachineGridChart& chart, const RECT& bounds, int dpi)
{
    const ChartInk ink(dpi);
    // The screen's context serves only to measure text. The legend keeps it, so it is released
    // after the last use of the legend.
    HDC screen = GetDC(nullptr);
    const ChartLegend legend(screen, ink, linesLegend(chart), legendWidth(ink, bounds));
    const PlotArea area = frameMachineGridChart(screen, ink, chart, bounds, legend).area;
    ReleaseDC(nullptr, screen);
    return area;
}

void drawMachineGridChart(HDC dc, const MachineGridChart& chart, const RECT& bounds, int dpi)
{
    const ChartInk ink(dpi);
    const ChartLegend legend(dc, ink, linesLegend(chart), legendWidth(ink, bounds));
    const ChartFrame frame = frameMachineGridChart(dc, ink, chart, bounds, legend);
    const PlotArea& area = frame.area;
    // The same ticks the frame was measured with, so the labels fit the room left for them.
    const std::vector<AxisTick> yTicks = decimalTicks(chart.yLeast, chart.yMost);
    // Drawn before the frame, so the axes lie over the grid lines.
    drawXTicks(dc, ink, area, labelledTicks(axisTicks(area.xLeast, area.xMost, true), "%g"));
    drawFrame(dc, ink, frame, chart.title, chart.xTitle, chart.yTitle, yTicks, legend);

    const int fairY = area.yPixel(chart.fairRatio);
    // Drawn ahead of the machines' lines, which therefore cover it where they meet.
    drawLine(dc, win32::GdiObject<HPEN>(dashedPen(ink, gdiColour(kFairDrawColour))), area.rect.left, fairY,
             area.rect.right, fairY);

    const int markerRadius = ink.px(kMarkerRadius);
    const int cap = ink.px(kIntervalCap);
    std::vector<Stroke> strokes;
    for (std::size_t line = 0; line < chart.lines.size(); ++line) {
        const COLORREF colour = gdiColour(clockTickColour(line));
        for (std::size_t kind = 0; kind < std::size(kShownRunKinds); ++kind) {
            const std::vector<DrawnPoint> points = drawnPoints(area, chart, line, kind, ink.px(kLineApart));
            const win32::GdiObject<HPEN> thin(CreatePen(PS_SOLID, ink.px(1), colour));
            for (const DrawnPoint& point : points) {
                // A point without an interval gets its marker and line but no bar.
                if (!point.interval)
                    continue;
                const auto [top, bottom] = *point.interval;
                const int x = point.centre.x;
                drawLine(dc, thin, x, top, x, bottom);
                // The extra pixel makes up for the end LineTo leaves out, so the cap reaches
                // equally far on both sides.
                drawLine(dc, thin, x - cap, top, x + cap + 1, top);
                drawLine(dc, thin, x - cap, bottom, x + cap + 1, bottom);
                strokes.push_back({{x, top}, {x, bottom}});
            }
            std::vector<POINT> centres;
            for (const DrawnPoint& point : points)
                centres.push_back(point.centre);
            {
                // Matches the legend's last two entries, which explain solid and dashed strokes.
                const win32::GdiObject<HPEN> stroke(kShownRunKinds[kind] == RunKind::AfterAWin
                                                        ? CreatePen(PS_SOLID, ink.px(2), colour)
                                                        : dashedPen(ink, colour));
                const win32::SelectedObject selected(dc, stroke);
                // Polyline needs two points or more; a line with a single one shows just its
                // marker.
                Polyline(dc, centres.data(), static_cast<int>(centres.size()));
            }
            // After the line, so the markers lie on top of it.
            for (std::size_t i = 0; i < centres.size(); ++i) {
                drawMarker(dc, machineLineMarker(line), centres[i], markerRadius, colour);
                const POINT& at = centres[i];
                // The marker is recorded as a cross through its centre, so the fair ratio's name
                // also keeps clear of a marker with no line or bar: at (50, 80) with radius 3 it
                // is 47 to 53 across and 77 to 83 down.
                strokes.push_back({{at.x - markerRadius, at.y}, {at.x + markerRadius, at.y}});
                strokes.push_back({{at.x, at.y - markerRadius}, {at.x, at.y + markerRadius}});
                if (i > 0)
                    strokes.push_back({centres[i - 1], at});
            }
        }
    }
    // Has to come after the loop, once all the strokes are known.
    nameFairLine(dc, ink, area, fairY, strokes);
}

} // namespace zorvane::win32_odds
