/*
 * Makes the fonts and pens a chart is drawn with and wraps the GDI calls that use them. An
 * instance belongs to one density, and px() turns layout pixels into device pixels at that
 * density. The free helpers for text and lines take the device context and the font or pen on each
 * call.
 */
#include "win32_odds_window/chart_ink.h"

#include "win32_common/dpi_scaling.h"
#include "win32_common/scaled_font.h"
#include "win32_odds_window/window_font.h"

namespace zorvane::win32_odds {
namespace {

win32::FontChoice turnedUpwards(win32::FontChoice font)
{
    // GDI counts a font's angle in tenths of a degree anticlockwise, so 900 is a quarter turn.
    font.angle = 900;
    return font;
}

} // namespace

ChartInk::ChartInk(int dpi)
    : dpi_(dpi)
    , title_(win32::createScaledFont(windowFont(14, FW_BOLD), dpi))
    , label_(win32::createScaledFont(windowFont(11), dpi))
    , sideways_(win32::createScaledFont(turnedUpwards(windowFont(11)), dpi))
    , axis_(CreatePen(PS_SOLID, win32::scaledForDpi(1, dpi), kChartInkColour))
    , grid_(CreatePen(PS_SOLID, win32::scaledForDpi(1, dpi), kChartGridColour))
{
}

int ChartInk::px(int layoutPixels) const
{
    return win32::scaledForDpi(layoutPixels, dpi_);
}

SIZE textSize(HDC dc, HFONT font, const std::wstring& text)
{
    const win32::SelectedObject selected(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

void drawText(HDC dc, HFONT font, const std::wstring& text, int x, int y, UINT align, COLORREF colour)
{
    const win32::SelectedObject selected(dc, font);
    SetTextAlign(dc, align);
    SetTextColor(dc, colour);
    // An opaque background would fill the box behind the letters and cut through grid lines.
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

void drawLine(HDC dc, HPEN pen, int x1, int y1, int x2, int y2)
{
    const win32::SelectedObject selected(dc, pen);
    MoveToEx(dc, x1, y1, nullptr);
    // LineTo leaves out the end point: a one-pixel pen going from 5 to 9 paints 5 to 8.
    LineTo(dc, x2, y2);
}

HPEN dashedPen(const ChartInk& ink, COLORREF colour)
{
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    const DWORD dashes[] = {static_cast<DWORD>(ink.px(6)), static_cast<DWORD>(ink.px(4))};
    // Flat ends keep the dashes from growing into the gaps.
    return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, ink.px(2), &brush, 2, dashes);
}

} // namespace zorvane::win32_odds
