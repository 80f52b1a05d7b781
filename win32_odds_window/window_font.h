#pragma once

#include <windows.h>

namespace zorvane::win32_odds {

// The window's face (微软雅黑) at `pixels` em height at 96 DPI, scaled to `dpi`; the caller owns it.
HFONT createWindowFont(int pixels, int dpi, int weight = FW_NORMAL);

} // namespace zorvane::win32_odds
