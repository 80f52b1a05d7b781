#include "win32_odds_window/window_font.h"

#include "win32_common/dpi_scaling.h"

namespace zorvane::win32_odds {

HFONT createWindowFont(int pixels, int dpi, int weight)
{
    return CreateFontW(-win32::scaledForDpi(pixels, dpi), 0, 0, 0, weight, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                       DEFAULT_PITCH, L"微软雅黑");
}

} // namespace zorvane::win32_odds
