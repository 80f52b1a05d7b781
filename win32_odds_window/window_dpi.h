#pragma once

#include <windows.h>

namespace zorvane::win32_odds {

// Sizes in this window are given in pixels at 96 pixels per inch; the manifest makes the
// program system-DPI aware, so it scales them itself and Windows stretches nothing.
inline constexpr int kLayoutDpi = 96;

int systemDpi();
int scaledForDpi(int pixels, int dpi);

// The window's face (微软雅黑) at `pixels` em height at 96 DPI, scaled to `dpi`; the caller owns it.
HFONT createWindowFont(int pixels, int dpi, int weight = FW_NORMAL);

} // namespace zorvane::win32_odds
