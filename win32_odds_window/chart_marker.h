#pragma once

#include <windows.h>

namespace zorvane::win32_odds {

// Lines of one chart differ in shape as well as colour, so they tell apart without colour too.
enum class MarkerShape { Circle, Square, Triangle };

// In layout pixels, from the centre to the edge.
inline constexpr int kMarkerRadius = 3;

// A filled marker of the shape, `radius` pixels from its centre to its edge.
void drawMarker(HDC dc, MarkerShape shape, POINT centre, int radius, COLORREF colour);

} // namespace zorvane::win32_odds
