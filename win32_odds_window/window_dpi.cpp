/*
 * Reads the screen's DPI and scales sizes and fonts from the 96-DPI layout.
 */
#include "win32_odds_window/window_dpi.h"

namespace zorvane::win32_odds {

int systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kLayoutDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kLayoutDpi;
}

int scaledForDpi(int pixels, int dpi)
{
    // MulDiv rounds to nearest: 5 pixels at 120 DPI become 6.
    return MulDiv(pixels, dpi, kLayoutDpi);
}

HFONT createWindowFont(int pixels, int dpi, int weight)
{
    // A negative height asks for the em height, not the cell height.
    return CreateFontW(-scaledForDpi(pixels, dpi), 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                       L"微软雅黑");
}

} // namespace zorvane::win32_odds
