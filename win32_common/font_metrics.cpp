/*
 * Selects the font into the window's device context to read its height, restoring the previous
 * font before the context is released.
 */
#include "win32_common/font_metrics.h"

namespace zorvane::win32 {

int lineHeight(HWND window, HFONT font)
{
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

} // namespace zorvane::win32
