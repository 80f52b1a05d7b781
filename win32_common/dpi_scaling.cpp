/*
 * Reads the screen's vertical density, falling back to 96 when there is none, and scales layout
 * pixels by it: 10 pixels at 144 become 15.
 */
#include "win32_common/dpi_scaling.h"

#include <windows.h>

namespace zorvane::win32 {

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
    return MulDiv(pixels, dpi, kLayoutDpi);
}

} // namespace zorvane::win32
