/*
 * Lays out and draws a chart's legend. The constructor measures each entry, swatch and name
 * together, and wraps the widths into rows, so the height is known before the chart is framed.
 * Drawing then walks the same rows with the device context and ink given at construction; the ink
 * is held by reference and must outlive the legend.
 */
#include "win32_odds_window/chart_legend.h"

#include "win32_common/font_metrics.h"
#include "win32_common/gdi_objects.h"

#include <algorithm>

namespace zorvane::win32_odds {
namespace {

// Layout pixels; px() scales them before use.
constexpr int kSquare = 12;
constexpr int kLineSample = 20;
constexpr int kSwatchGap = 4;
constexpr int kSpacing = 16;

int swatchWidth(const LegendEntry& entry)
{
    return entry.swatch == LegendSwatch::Square ? kSquare : kLineSample;
}

} // namespace

std::vector<std::vector<std::size_t>> legendRows(const std::vector<int>& entryWidths, int spacing, int width)
{
    std::vector<std::vector<std::size_t>> rows;
    int used = 0;
    for (std::size_t i = 0; i < entryWidths.size(); ++i) {
        // With widths 50, 60 and 40, spacing 16 and width 130, the second entry fits at 50 + 16 +
        // 60 = 126, and the third would reach 182 and starts a new row.
        if (rows.empty() || used + spacing + entryWidths[i] > width) {
            rows.push_back({i});
            used = entryWidths[i];
        } else {
            rows.back().push_back(i);
            used += spacing + entryWidths[i];
        }
    }
    return rows;
}

ChartLegend::ChartLegend(HDC dc, const ChartInk& ink, std::vector<LegendEntry> entries, int width)
    : dc_(dc)
    , ink_(ink)
    , entries_(std::move(entries))
{
    for (const LegendEntry& entry : entries_)
        widths_.push_back(ink_.px(swatchWidth(entry) + kSwatchGap)
                          + textSize(dc_, ink_.labelFont(), entry.name).cx);
    rows_ = legendRows(widths_, ink_.px(kSpacing), width);
}

int ChartLegend::height() const
{
    return static_cast<int>(rows_.size()) * win32::lineHeight(dc_, ink_.labelFont());
}

int ChartLegend::rowWidth(const std::vector<std::size_t>& row) const
{
    // A row of n entries has n - 1 gaps; rows are never empty, so this is not negative.
    int width = ink_.px(kSpacing) * (static_cast<int>(row.size()) - 1);
    for (std::size_t i : row)
        width += widths_[i];
    return width;
}

void ChartLegend::draw(const RECT& band, int centre) const
{
    const int line = win32::lineHeight(dc_, ink_.labelFont());
    int top = band.top;
    for (const std::vector<std::size_t>& row : rows_) {
        const int width = rowWidth(row);
        // A row that would run past the right edge is pushed left: 120 wide, centred on 150 in a
        // band from 0 to 200, it starts at 80 instead of 90. The left edge is applied last, so a
        // row wider than the band starts there and overruns on the right.
        int x = std::max(static_cast<int>(band.left),
                         std::min(centre - width / 2, static_cast<int>(band.right) - width));
        const int middle = top + line / 2;
        for (std::size_t i : row) {
            const LegendEntry& entry = entries_[i];
            const int swatch = ink_.px(swatchWidth(entry));
            if (entry.swatch != LegendSwatch::Square) {
                drawLine(dc_,
                         win32::GdiObject<HPEN>(entry.swatch == LegendSwatch::DashedLine
                                                    ? dashedPen(ink_, entry.colour)
                                                    : CreatePen(PS_SOLID, ink_.px(2), entry.colour)),
                         x, middle, x + swatch, middle);
                if (entry.marker)
                    drawMarker(dc_, *entry.marker, {x + swatch / 2, middle}, ink_.px(kMarkerRadius),
                               entry.colour);
            } else {
                // The bottom is counted from the top, not from the middle, so halving an odd size
                // loses no pixel.
                const RECT square{x, middle - swatch / 2, x + swatch, middle - swatch / 2 + swatch};
                FillRect(dc_, &square, win32::GdiObject<HBRUSH>(CreateSolidBrush(entry.colour)));
            }
            x += swatch + ink_.px(kSwatchGap);
            drawText(dc_, ink_.labelFont(), entry.name, x, top, TA_LEFT | TA_TOP);
            x += textSize(dc_, ink_.labelFont(), entry.name).cx + ink_.px(kSpacing);
        }
        top += line;
    }
}

} // namespace zorvane::win32_odds
