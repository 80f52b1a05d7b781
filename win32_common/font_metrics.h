#pragma once

#include <windows.h>

namespace zorvane::win32 {

// The height of a line of `font` as drawn in `window`.
int lineHeight(HWND window, HFONT font);

} // namespace zorvane::win32
