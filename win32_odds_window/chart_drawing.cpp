#include "win32_odds_window/chart_drawing.h"

#include "odds/report_texts.h"
#include "win32_common/dpi_scaling.h"
#include "win32_common/scaled_font.h"
#include "win32_common/wide_text.h"
#include "win32_odds_window/window_font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace zorvane::win32_odds {
namespace {

constexpr COLORREF kInk = RGB(0x30, 0x30, 0x30);
constexpr COLORREF kGrid = RGB(0xE0, 0xE0, 0xE0);
constexpr int kTicks = 5;

// The font of a label that runs up the side of the chart.
win32::FontChoice turnedUpwards(win32::FontChoice font)
{
    font.angle = 900;
    return font;
}

// The fonts and pens of one chart, made at the chart's density and released with it.
class ChartInk {
public:
    explicit ChartInk(int dpi)
        : dpi_(dpi)
        , title_(win32::createScaledFont(windowFont(14, FW_BOLD), dpi))
        , label_(win32::createScaledFont(windowFont(11), dpi))
        , sideways_(win32::createScaledFont(turnedUpwards(windowFont(11)), dpi))
        , axis_(CreatePen(PS_SOLID, win32::scaledForDpi(1, dpi), kInk))
        , grid_(CreatePen(PS_SOLID, win32::scaledForDpi(1, dpi), kGrid))
    {
    }
    ~ChartInk()
    {
        for (HGDIOBJ object :
             {HGDIOBJ(title_), HGDIOBJ(label_), HGDIOBJ(sideways_), HGDIOBJ(axis_), HGDIOBJ(grid_)})
            DeleteObject(object);
    }
    ChartInk(const ChartInk&) = delete;
    ChartInk& operator=(const ChartInk&) = delete;

    int px(int layoutPixels) const { return win32::scaledForDpi(layoutPixels, dpi_); }

    int dpi_;
    HFONT title_;
    HFONT label_;
    HFONT sideways_;
    HPEN axis_;
    HPEN grid_;
};

int lineHeight(HDC dc, HFONT font)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    return metrics.tmHeight;
}

SIZE textSize(HDC dc, HFONT font, const std::wstring& text)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    return size;
}

void drawText(HDC dc, HFONT font, const std::wstring& text, int x, int y, UINT align, COLORREF colour = kInk)
{
    const HGDIOBJ previous = SelectObject(dc, font);
    SetTextAlign(dc, align);
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
    SelectObject(dc, previous);
}

void drawLine(HDC dc, HPEN pen, int x1, int y1, int x2, int y2)
{
    const HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    SelectObject(dc, previous);
}

std::wstring numberLabel(double value, const char* format)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return win32::wideFromUtf8(text);
}

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about kTicks parts.
double niceStep(double span)
{
    if (span <= 0)
        return 1;
    const double raw = span / kTicks;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10 * power;
}

std::vector<double> xTicks(const PlotArea& area)
{
    std::vector<double> ticks;
    if (area.logarithmic) {
        for (double decade = std::pow(10, std::ceil(std::log10(area.xLeast))); decade <= area.xMost * 1.0001;
             decade *= 10)
            ticks.push_back(decade);
        return ticks;
    }
    const double step = niceStep(area.xMost - area.xLeast);
    for (double tick = std::ceil(area.xLeast / step) * step; tick <= area.xMost * 1.0001; tick += step)
        ticks.push_back(tick);
    return ticks;
}

// The title above, the legend below, the axes' titles and labels around the plot.
struct ChartFrame {
    PlotArea area;
    int titleTop;
    int legendTop;
    int xTitleTop;
};

ChartFrame frameChart(HDC dc, const ChartInk& ink, const RECT& bounds, double yMost)
{
    const int titleLine = lineHeight(dc, ink.title_);
    const int labelLine = lineHeight(dc, ink.label_);
    const int gap = ink.px(6);
    const int yLabelWidth = textSize(dc, ink.label_, numberLabel(yMost, "%.0f%%")).cx;
    ChartFrame frame;
    frame.titleTop = static_cast<int>(bounds.top) + gap;
    frame.legendTop = static_cast<int>(bounds.bottom) - gap - labelLine;
    frame.xTitleTop = frame.legendTop - gap - labelLine;
    frame.area.rect = {bounds.left + gap + labelLine + gap + yLabelWidth + gap,
                       frame.titleTop + titleLine + gap, bounds.right - ink.px(16),
                       frame.xTitleTop - labelLine - gap};
    frame.area.yMost = yMost;
    return frame;
}

void drawFrame(HDC dc, const ChartInk& ink, const ChartFrame& frame, const std::string& title,
               const std::string& xTitle, const std::string& yTitle, const char* yFormat, double yStep)
{
    const RECT& plot = frame.area.rect;
    drawText(dc, ink.title_, win32::wideFromUtf8(title), (plot.left + plot.right) / 2, frame.titleTop,
             TA_CENTER | TA_TOP);
    for (double tick = 0; tick <= frame.area.yMost * 1.0001; tick += yStep) {
        const int y = frame.area.yPixel(tick);
        drawLine(dc, ink.grid_, plot.left, y, plot.right, y);
        drawText(dc, ink.label_, numberLabel(tick, yFormat), plot.left - ink.px(4),
                 y - lineHeight(dc, ink.label_) / 2, TA_RIGHT | TA_TOP);
    }
    drawLine(dc, ink.axis_, plot.left, plot.top, plot.left, plot.bottom);
    drawLine(dc, ink.axis_, plot.left, plot.bottom, plot.right, plot.bottom);
    drawText(dc, ink.label_, win32::wideFromUtf8(xTitle), (plot.left + plot.right) / 2, frame.xTitleTop,
             TA_CENTER | TA_TOP);
    // Text turned a quarter left starts at its bottom end.
    drawText(dc, ink.sideways_, win32::wideFromUtf8(yTitle),
             static_cast<int>(plot.left) - ink.px(6)
                 - textSize(dc, ink.label_, numberLabel(frame.area.yMost, yFormat)).cx - ink.px(4)
                 - lineHeight(dc, ink.label_),
             (plot.top + plot.bottom) / 2 + textSize(dc, ink.label_, win32::wideFromUtf8(yTitle)).cx / 2,
             TA_LEFT | TA_TOP);

    const std::wstring names[] = {win32::wideFromUtf8(kZorvaneDrawsHeading),
                                  win32::wideFromUtf8(kFairDrawHeading)};
    const COLORREF colours[] = {kZorvaneDrawsColour, kFairDrawColour};
    const int swatch = ink.px(12);
    const int spacing = ink.px(16);
    int width = 0;
    for (const std::wstring& name : names)
        width += swatch + ink.px(4) + textSize(dc, ink.label_, name).cx + spacing;
    int x = (plot.left + plot.right - width + spacing) / 2;
    const int line = lineHeight(dc, ink.label_);
    for (int i = 0; i < 2; ++i) {
        HBRUSH brush = CreateSolidBrush(colours[i]);
        const RECT square{x, frame.legendTop + (line - swatch) / 2, x + swatch,
                          frame.legendTop + (line + swatch) / 2};
        FillRect(dc, &square, brush);
        DeleteObject(brush);
        x += swatch + ink.px(4);
        drawText(dc, ink.label_, names[i], x, frame.legendTop, TA_LEFT | TA_TOP);
        x += textSize(dc, ink.label_, names[i]).cx + spacing;
    }
}

void drawCurve(HDC dc, const PlotArea& area, const std::vector<ChartPoint>& points, COLORREF colour,
               int width)
{
    std::vector<POINT> pixels;
    pixels.reserve(points.size());
    for (const ChartPoint& point : points)
        pixels.push_back({area.xPixel(point.x), area.yPixel(point.y)});
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    const HGDIOBJ previous = SelectObject(dc, pen);
    Polyline(dc, pixels.data(), static_cast<int>(pixels.size()));
    SelectObject(dc, previous);
    DeleteObject(pen);
}

} // namespace

int PlotArea::xPixel(double x) const
{
    double share = 0;
    if (logarithmic)
        share = std::log(std::max(x, xLeast) / xLeast) / std::log(xMost / xLeast);
    else if (xMost > xLeast)
        share = (x - xLeast) / (xMost - xLeast);
    return rect.left + static_cast<int>(std::lround(share * (rect.right - rect.left)));
}

int PlotArea::yPixel(double y) const
{
    return rect.bottom - static_cast<int>(std::lround(y / yMost * (rect.bottom - rect.top)));
}

double PlotArea::xAt(int pixel) const
{
    const double share = std::clamp(
        static_cast<double>(pixel - rect.left) / std::max<LONG>(1, rect.right - rect.left), 0.0, 1.0);
    if (logarithmic)
        return xLeast * std::pow(xMost / xLeast, share);
    return xLeast + share * (xMost - xLeast);
}

bool PlotArea::contains(POINT point) const
{
    return PtInRect(&rect, point) != FALSE;
}

PlotArea winChancePlotArea(const WinChanceChart& chart, const RECT& bounds, int dpi)
{
    const ChartInk ink(dpi);
    HDC screen = GetDC(nullptr);
    ChartFrame frame = frameChart(screen, ink, bounds, 100);
    ReleaseDC(nullptr, screen);
    frame.area.xLeast = chart.xLeast;
    frame.area.xMost = chart.xMost;
    frame.area.logarithmic = chart.logarithmic;
    return frame.area;
}

void drawWinChanceChart(HDC dc, const WinChanceChart& chart, const RECT& bounds, int dpi)
{
    const ChartInk ink(dpi);
    ChartFrame frame = frameChart(dc, ink, bounds, 100);
    frame.area.xLeast = chart.xLeast;
    frame.area.xMost = chart.xMost;
    frame.area.logarithmic = chart.logarithmic;
    const PlotArea& area = frame.area;
    for (double tick : xTicks(area)) {
        const int x = area.xPixel(tick);
        drawLine(dc, ink.grid_, x, area.rect.top, x, area.rect.bottom);
        drawLine(dc, ink.axis_, x, area.rect.bottom, x, area.rect.bottom + ink.px(4));
        drawText(dc, ink.label_, numberLabel(tick, "%g"), x, area.rect.bottom + ink.px(5),
                 TA_CENTER | TA_TOP);
    }
    drawFrame(dc, ink, frame, chart.title, chart.xTitle, chart.yTitle, "%.0f%%", niceStep(frame.area.yMost));
    const int curveWidth = ink.px(2);
    drawCurve(dc, area, chart.fairDraw, kFairDrawColour, curveWidth);
    drawCurve(dc, area, chart.zorvaneDraws, kZorvaneDrawsColour, curveWidth);
}

void drawHistogramChart(HDC dc, const HistogramChart& chart, const RECT& bounds, int dpi)
{
    const ChartInk ink(dpi);
    const ChartFrame frame = frameChart(dc, ink, bounds, chart.axisMost);
    drawFrame(dc, ink, frame, chart.title, chart.xTitle, chart.yTitle, "%.0f", chart.axisStep);
    const PlotArea& area = frame.area;
    const auto bins = static_cast<int>(chart.labels.size());
    if (bins == 0)
        return;
    const double group = static_cast<double>(area.rect.right - area.rect.left) / bins;
    int widestLabel = 0;
    for (const std::string& label : chart.labels)
        widestLabel =
            std::max(widestLabel, static_cast<int>(textSize(dc, ink.label_, win32::wideFromUtf8(label)).cx));
    // Labels that would run into each other are thinned out evenly.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil((widestLabel + ink.px(4)) / group)));
    for (int i = 0; i < bins; ++i) {
        const double left = area.rect.left + group * i;
        const double bar = group * 0.4;
        const std::pair<double, COLORREF> bars[] = {
            {chart.zorvaneRuns[static_cast<std::size_t>(i)], kZorvaneDrawsColour},
            {chart.fairRuns[static_cast<std::size_t>(i)], kFairDrawColour}};
        for (int side = 0; side < 2; ++side) {
            const int x = static_cast<int>(std::lround(left + group * 0.1 + bar * side));
            const RECT shape{x, area.yPixel(bars[side].first),
                             static_cast<int>(std::lround(left + group * 0.1 + bar * (side + 1))),
                             area.rect.bottom};
            HBRUSH brush = CreateSolidBrush(bars[side].second);
            FillRect(dc, &shape, brush);
            DeleteObject(brush);
        }
        if (i % labelEvery == 0)
            drawText(dc, ink.label_, win32::wideFromUtf8(chart.labels[static_cast<std::size_t>(i)]),
                     static_cast<int>(std::lround(left + group / 2)), area.rect.bottom + ink.px(5),
                     TA_CENTER | TA_TOP);
    }
}

} // namespace zorvane::win32_odds
