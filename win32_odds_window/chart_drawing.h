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

} // namespace zorvane::win32_odds
