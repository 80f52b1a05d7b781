/*
 * Fills in the font description that the scaled-font helper turns into an HFONT.
 */
#include "win32_odds_window/window_font.h"

namespace zorvane::win32_odds {

win32::FontChoice windowFont(int pixels, int weight)
{
    return {.face = L"微软雅黑", .emPixels = pixels, .weight = weight, .quality = CLEARTYPE_QUALITY};
}

} // namespace zorvane::win32_odds
