#pragma once

#include "odds_window_model/chart_series.h"
#include "win32_odds_window/chart_axes.h"

#include <windows.h>

namespace zorvane::win32_odds {

// The rectangle inside `bounds` (title, axes, legend around it) where the curves go.
PlotArea winChancePlotArea(const WinChanceChart& chart, const RECT& bounds, int dpi);

// Both charts drawn with GDI at `dpi`: sizes of pens, fonts and margins follow it.
void drawWinChanceChart(HDC dc, const WinChanceChart& chart, const RECT& bounds, int dpi);
void drawHistogramChart(HDC dc, const HistogramChart& chart, const RECT& bounds, int dpi);

// One colour for each kind of draw in both charts, as in the Qt window.
inline constexpr COLORREF kZorvaneDrawsColour = RGB(0x1F, 0x77, 0xB4);
inline constexpr COLORREF kFirstRunColour = RGB(0xD6, 0x27, 0x28);
inline constexpr COLORREF kFairDrawColour = RGB(0xFF, 0x7F, 0x0E);

} // namespace zorvane::win32_odds
