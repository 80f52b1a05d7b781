/*
 * Fills one shape with a brush and outlines it with a pen of the same colour, then restores the
 * context's own before deleting them.
 */
#include "win32_odds_window/chart_marker.h"

namespace zorvane::win32_odds {

void drawMarker(HDC dc, MarkerShape shape, POINT centre, int radius, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    const HGDIOBJ previousBrush = SelectObject(dc, brush);
    const HGDIOBJ previousPen = SelectObject(dc, pen);
    const int x = centre.x;
    const int y = centre.y;
    switch (shape) {
    // Both calls leave out the right and bottom edge, so the added 1 keeps the shape centred:
    // radius 3 covers 7 pixels, 3 on either side.
    case MarkerShape::Circle: Ellipse(dc, x - radius, y - radius, x + radius + 1, y + radius + 1); break;
    case MarkerShape::Square: Rectangle(dc, x - radius, y - radius, x + radius + 1, y + radius + 1); break;
    case MarkerShape::Triangle: {
        const POINT corners[] = {
            {x, y - radius - 1}, {x + radius + 1, y + radius}, {x - radius - 1, y + radius}};
        Polygon(dc, corners, 3);
        break;
    }
    }
    SelectObject(dc, previousPen);
    SelectObject(dc, previousBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

} // namespace zorvane::win32_odds
