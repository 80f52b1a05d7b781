/*
 * Implements a label window class that draws its text itself. The window's user data slot holds
 * the font handle: WM_SETFONT stores it, WM_GETFONT returns it, and painting reads it or falls
 * back to the default font. Whatever else arrives, the window text included, is left to the
 * default procedure.
 */
#include "win32_window/painted_label.h"

#include "win32_window/template_fonts.h"

#include <string>

namespace zorvane::win32_simulator {
namespace {

HFONT labelFont(HWND label)
{
    auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(label, GWLP_USERDATA));
    return font ? font : defaultUiFont();
}

void paint(HWND label)
{
    PAINTSTRUCT paint{};
    // BeginPaint also marks the area as painted; without it and its matching EndPaint, the system
    // would keep sending WM_PAINT.
    HDC dc = BeginPaint(label, &paint);
    RECT area{};
    GetClientRect(label, &area);
    // Covers the old text, since WM_ERASEBKGND erases nothing.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));

    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(label)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(label, text.data(), static_cast<int>(text.size()))));

    const HGDIOBJ previousFont = SelectObject(dc, labelFont(label));
    SetTextColor(dc, RGB(0, 0, 0));
    // Keeps the face colour just filled in visible between the letters.
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_SINGLELINE | DT_LEFT | DT_VCENTER | DT_NOPREFIX);
    // The label's font must not stay selected in the device context, so the earlier one goes back
    // before painting ends.
    SelectObject(dc, previousFont);
    EndPaint(label, &paint);
}

LRESULT CALLBACK labelProcedure(HWND label, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(label); return 0;
    case WM_ERASEBKGND: return 1; // painting fills the whole label
    case WM_SETFONT:
        // Just the handle is stored. Whoever sent it still owns the font and must keep it alive
        // while the label uses it.
        SetWindowLongPtrW(label, GWLP_USERDATA, static_cast<LONG_PTR>(wParam));
        // The low word of lParam is the sender's request to redraw at once.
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
