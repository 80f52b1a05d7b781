#pragma once

#include <windows.h>

namespace zorvane::win32_simulator {

// A plain child window that paints its own text: the face colour behind, the text in one line,
// left-aligned, centred vertically and clipped to the window. WM_SETFONT chooses its font;
// without one it uses the default UI font.
inline constexpr wchar_t kPaintedLabelClass[] = L"ZorvanePaintedLabel";

void registerPaintedLabelClass(HINSTANCE instance);

} // namespace zorvane::win32_simulator
