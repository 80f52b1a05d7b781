#pragma once

#include "odds_window_model/chart_series.h"
#include "win32_odds_window/chart_axes.h"
#include "win32_odds_window/chart_marker.h"

#include <windows.h>

#include <array>
#include <cstddef>

namespace zorvane::win32_odds {

// Each clock tick's line in its palette colour and a marker of its own.
inline constexpr std::array kMachineLineMarkers{MarkerShape::Circle, MarkerShape::Square,
                                                MarkerShape::Triangle};

// The rectangle inside `bounds` where the lines go: batch time across, logarithmic, the ratio up.
PlotArea machineGridPlotArea(const MachineGridChart& chart, const RECT& bounds, int dpi);

// The lines of the grid's machines drawn with GDI at `dpi`, each tick's runs after a win solid and
// its first runs dashed, each point with its interval, the lines of the same batch time a little
// apart so the intervals stand clear of one another.
void drawMachineGridChart(HDC dc, const MachineGridChart& chart, const RECT& bounds, int dpi);

} // namespace zorvane::win32_odds
