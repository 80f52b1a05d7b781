#pragma once

#include "odds_window_model/chart_palette.h"
#include "win32_common/gdi_objects.h"

#include <windows.h>

#include <string>

namespace zorvane::win32_odds {

inline constexpr COLORREF kChartInkColour = RGB(0x30, 0x30, 0x30);
inline constexpr COLORREF kChartGridColour = RGB(0xE0, 0xE0, 0xE0);

// The charts' palette as GDI takes it.
constexpr COLORREF gdiColour(RgbColour colour)
{
    return RGB(colour.red, colour.green, colour.blue);
}

// The fonts and pens of one chart, made at the chart's density and released with it.
class ChartInk {
public:
    explicit ChartInk(int dpi);

    int px(int layoutPixels) const;
    HFONT titleFont() const { return title_; }
    HFONT labelFont() const { return label_; }
    // The label font turned a quarter left, for a title up the side of the chart.
    HFONT sidewaysFont() const { return sideways_; }
    HPEN axisPen() const { return axis_; }
    HPEN gridPen() const { return grid_; }

private:
    int dpi_;
    win32::GdiObject<HFONT> title_;
    win32::GdiObject<HFONT> label_;
    win32::GdiObject<HFONT> sideways_;
    win32::GdiObject<HPEN> axis_;
    win32::GdiObject<HPEN> grid_;
};

SIZE textSize(HDC dc, HFONT font, const std::wstring& text);
void drawText(HDC dc, HFONT font, const std::wstring& text, int x, int y, UINT align,
              COLORREF colour = kChartInkColour);
void drawLine(HDC dc, HPEN pen, int x1, int y1, int x2, int y2);
// A pen two layout pixels wide of dashes that keep their length at any density; the caller
// deletes it.
HPEN dashedPen(const ChartInk& ink, COLORREF colour);

} // namespace zorvane::win32_odds
