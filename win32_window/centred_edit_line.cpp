/*
 * Centres the text of a single-line edit control by shrinking its client area to one line. A
 * subclass procedure lets the control do its own work first, then narrows the area on
 * WM_NCCALCSIZE and fills the uncovered strips on WM_NCPAINT.
 */
#include "win32_window/centred_edit_line.h"

#include "win32_common/font_metrics.h"
#include "win32_common/lifelong_subclass.h"

namespace zorvane::win32_simulator {
namespace {

// The edit control lays its text out from the top of its client area; narrowing that area to one
// line, centred in what the border leaves, centres the text.
void narrowToTheLine(HWND edit, RECT& inner)
{
    // With 22 pixels of height and a line of 15, room is 7: the top moves down 3 and the bottom up
    // 4, leaving 15. Without spare room the area stays as it was.
    const int room = inner.bottom - inner.top
                     - win32::lineHeight(edit, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    if (room <= 0)
        return;
    inner.top += room / 2;
    inner.bottom -= room - room / 2;
}

// The bands between the border and the narrowed client area, in the colour the parent gives the box.
void paintBands(HWND edit)
{
    RECT outer{};
    GetWindowRect(edit, &outer);
    RECT client{};
    GetClientRect(edit, &client);
    // Both rectangles end up relative to the window's corner, where the origin of a window DC
    // lies.
    MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -outer.left, -outer.top);
    OffsetRect(&outer, -outer.left, -outer.top);
    // The bands start inside the sunken border, so they do not paint over it.
    const int edge = (GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CYEDGE) : 0;

    HDC dc = GetWindowDC(edit);
    // Asks the parent as the edit itself would, so bands and text area match. The brush is not
    // ours to delete.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        GetParent(edit), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
    if (!brush)
        brush = GetSysColorBrush(COLOR_WINDOW);
    const RECT above{client.left, outer.top + edge, client.right, client.top};
    const RECT below{client.left, client.bottom, client.right, outer.bottom - edge};
    FillRect(dc, &above, brush);
    FillRect(dc, &below, brush);
    ReleaseDC(edit, dc);
}

LRESULT CALLBACK centringProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_NCCALCSIZE: {
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        // When wParam is set, lParam points to a larger structure whose first rectangle is the one
        // to narrow.
        narrowToTheLine(edit, wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                                     : *reinterpret_cast<RECT*>(lParam));
        return result;
    }
    case WM_NCPAINT: {
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        paintBands(edit);
        return result;
    }
    case WM_SETFONT: {
        // The font must be in place before the frame is recalculated, since narrowToTheLine asks
        // the control for it.
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return result;
    }
    default: break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

void centreTextLineVertically(HWND edit)
{
    // The subclass comes first: the control already has its client area, and SWP_FRAMECHANGED
    // makes Windows calculate it again through centringProcedure.
    win32::subclassForLife<centringProcedure>(edit);
    SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace zorvane::win32_simulator
