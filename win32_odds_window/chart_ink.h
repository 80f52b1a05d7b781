#pragma once

#include <windows.h>

#include <string>

namespace zorvane::win32_odds {

inline constexpr COLORREF kChartInkColour = RGB(0x30, 0x30, 0x30);
inline constexpr COLORREF kChartGridColour = RGB(0xE0, 0xE0, 0xE0);

// The fonts and pens of one chart, made at the chart's density and released with it.
class ChartInk {
public:
    explicit ChartInk(int dpi);
    ~ChartInk();
    ChartInk(const ChartInk&) = delete;
    ChartInk& operator=(const ChartInk&) = delete;

    int px(int layoutPixels) const;
    HFONT titleFont() const { return title_; }
    HFONT labelFont() const { return label_; }
    // The label font turned a quarter left, for a title up the side of the chart.
    HFONT sidewaysFont() const { return sideways_; }
    HPEN axisPen() const { return axis_; }
    HPEN gridPen() const { return grid_; }

private:
    int dpi_;
    HFONT title_;
    HFONT label_;
    HFONT sideways_;
    HPEN axis_;
    HPEN grid_;
};

int lineHeight(HDC dc, HFONT font);
SIZE textSize(HDC dc, HFONT font, const std::wstring& text);
void drawText(HDC dc, HFONT font, const std::wstring& text, int x, int y, UINT align,
              COLORREF colour = kChartInkColour);
void drawLine(HDC dc, HPEN pen, int x1, int y1, int x2, int y2);
// A pen two layout pixels wide of dashes that keep their length at any density; the caller
// deletes it.
HPEN dashedPen(const ChartInk& ink, COLORREF colour);

} // namespace zorvane::win32_odds
