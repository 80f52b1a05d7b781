#pragma once

#include "win32_odds_window/chart_ink.h"
#include "win32_odds_window/chart_marker.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::win32_odds {

// What stands before an entry's name: a filled square, as for bars, or a short line, solid or
// dashed, as the entry's lines are drawn.
enum class LegendSwatch { Square, Line, DashedLine };

struct LegendEntry {
    std::wstring name;
    COLORREF colour;
    LegendSwatch swatch;
    // On the line, where the entry's points have one.
    std::optional<MarkerShape> marker;
};

// Entries of these widths, `spacing` apart, flow left to right into rows no wider than `width`;
// an entry wider than that has a row of its own. The entries of each row, by index.
std::vector<std::vector<std::size_t>> legendRows(const std::vector<int>& entryWidths, int spacing, int width);

// The legend under a chart, its rows wrapped within `band`'s width from its top, each centred on
// `centre` where it fits there.
class ChartLegend {
public:
    ChartLegend(HDC dc, const ChartInk& ink, std::vector<LegendEntry> entries, int width);

    int height() const;
    void draw(const RECT& band, int centre) const;

private:
    int rowWidth(const std::vector<std::size_t>& row) const;

    HDC dc_;
    const ChartInk& ink_;
    std::vector<LegendEntry> entries_;
    std::vector<int> widths_;
    std::vector<std::vector<std::size_t>> rows_;
};

} // namespace zorvane::win32_odds
