/*
 * Measures a font by selecting it into a device context and reading its cell height, which
 * includes internal leading but not external leading.
 */
#include "win32_common/font_metrics.h"

#include "win32_common/gdi_objects.h"

namespace zorvane::win32 {

int lineHeight(HDC dc, HFONT font)
{
    const SelectedObject selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return metrics.tmHeight;
}

int lineHeight(HWND window, HFONT font)
{
    HDC dc = GetDC(window);
    const int height = lineHeight(dc, font);
    ReleaseDC(window, dc);
    return height;
}

} // namespace zorvane::win32
