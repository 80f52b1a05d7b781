/*
 * Provides a window class that paints its own window text as one left-aligned, vertically centred
 * line on the system's face colour. A label's only state of its own is the font handle from
 * WM_SETFONT, kept in the GWLP_USERDATA slot, where drawing and WM_GETFONT read it. The class must
 * be registered before a label is created.
 */
#include "win32_window/painted_label.h"

#include "win32_common/gdi_objects.h"
#include "win32_common/window_text.h"
#include "win32_window/template_fonts.h"

#include <string>

namespace zorvane::win32_simulator {
namespace {

HFONT labelFont(HWND label)
{
    auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(label, GWLP_USERDATA));
    // The slot is 0 until a font is set.
    return font ? font : defaultUiFont();
}

void draw(HWND label, HDC dc)
{
    RECT area{};
    GetClientRect(label, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));

    const std::wstring text = win32::wideTextOf(label);
    const win32::SelectedObject font(dc, labelFont(label));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    // DT_NOPREFIX keeps ampersands literal; without it "A&B" would show as AB with the B
    // underlined.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
}

void paint(HWND label)
{
    PAINTSTRUCT paint{};
    // BeginPaint also marks the area as painted; without it WM_PAINT would keep coming.
    HDC dc = BeginPaint(label, &paint);
    draw(label, dc);
    EndPaint(label, &paint);
}

LRESULT CALLBACK labelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(label); return 0;
    case WM_ERASEBKGND: return 1; // painting fills the whole label
    case WM_SETFONT:
        // Only the handle is stored, so whoever sent the font must keep it alive while the label
        // uses it. The low word of lParam asks for an immediate redraw; the builder passes FALSE.
        SetWindowLongPtrW(label, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam))
            InvalidateRect(label, nullptr, FALSE);
        return 0;
    case WM_GETFONT: return GetWindowLongPtrW(label, GWLP_USERDATA);
    case WM_GETDLGCODE:
        // Windows' accessibility layer names an edit box after the static text just above it in
        // the stacking order; it knows a static text by this answer.
        return DLGC_STATIC;
    default: return DefWindowProcW(label, message, wParam, lParam);
    }
}

} // namespace

void registerPaintedLabelClass(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = labelProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kPaintedLabelClass;
    RegisterClassExW(&windowClass);
}

} // namespace zorvane::win32_simulator
