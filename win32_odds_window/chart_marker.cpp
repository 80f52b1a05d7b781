/*
 * Draws one filled point marker centred on a pixel. The brush and the pen have the same colour, so
 * the outline merges with the filling.
 */
#include "win32_odds_window/chart_marker.h"

#include "win32_common/gdi_objects.h"

namespace zorvane::win32_odds {

void drawMarker(HDC dc, MarkerShape shape, POINT centre, int radius, COLORREF colour)
{
    const win32::GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    const win32::GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    const win32::SelectedObject selectedBrush(dc, brush);
    const win32::SelectedObject selectedPen(dc, pen);
    const int x = centre.x;
    const int y = centre.y;
    switch (shape) {
    // Ellipse and Rectangle leave out the right and bottom edges, hence the extra pixel: centre 10
    // and radius 3 give 7 to 14, which paints 7 to 13, even on both sides.
    case MarkerShape::Circle: Ellipse(dc, x - radius, y - radius, x + radius + 1, y + radius + 1); break;
    case MarkerShape::Square: Rectangle(dc, x - radius, y - radius, x + radius + 1, y + radius + 1); break;
    case MarkerShape::Triangle: {
        const POINT corners[] = {
            {x, y - radius - 1}, {x + radius + 1, y + radius}, {x - radius - 1, y + radius}};
        Polygon(dc, corners, 3);
        break;
    }
    }
}

} // namespace zorvane::win32_odds
