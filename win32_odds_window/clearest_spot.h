#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

namespace zorvane::win32_odds {

// A straight piece of what a chart has drawn, in pixels.
struct Stroke {
    POINT from;
    POINT to;
};

// Whether any of the stroke lies within the rectangle, its edges included.
bool crosses(const Stroke& stroke, const RECT& area);

// Of the spots where a label could go, in the order preferred, the first that no stroke crosses,
// or else the first of those the fewest cross. Requires at least one spot.
std::size_t clearestSpot(const std::vector<RECT>& spots, const std::vector<Stroke>& strokes);

} // namespace zorvane::win32_odds
