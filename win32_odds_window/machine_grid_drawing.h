#pragma once

#include "odds_window_model/chart_series.h"
#include "win32_odds_window/chart_axes.h"
#include "win32_odds_window/chart_marker.h"

#include <windows.h>

#include <array>
#include <cstddef>

namespace zorvane::win32_odds {

// Each clock tick's line in its own colour and marker, neither Zorvane's blue nor the fair orange,
// which the dashed line of the fair ratio keeps.
inline constexpr std::array kMachineLineColours{RGB(0x2C, 0xA0, 0x2C), RGB(0xD6, 0x27, 0x28),
                                                RGB(0x94, 0x67, 0xBD)};
inline constexpr std::array kMachineLineMarkers{MarkerShape::Circle, MarkerShape::Square,
                                                MarkerShape::Triangle};

COLORREF machineLineColour(std::size_t line);

// The rectangle inside `bounds` where the lines go: batch time across, logarithmic, the ratio up.
PlotArea machineGridPlotArea(const MachineGridChart& chart, const RECT& bounds, int dpi);

// The lines of the grid's machines drawn with GDI at `dpi`, each tick's runs after a win solid and
// its first runs dashed, each point with its interval, the lines of the same batch time a little
// apart so the intervals stand clear of one another.
void drawMachineGridChart(HDC dc, const MachineGridChart& chart, const RECT& bounds, int dpi);

} // namespace zorvane::win32_odds
