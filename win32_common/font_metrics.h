#pragma once

#include <windows.h>

namespace zorvane::win32 {

// The height of a line of `font` as drawn on `dc`, or in `window`.
int lineHeight(HDC dc, HFONT font);
int lineHeight(HWND window, HFONT font);

} // namespace zorvane::win32
