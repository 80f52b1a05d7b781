#pragma once

#include <windows.h>

namespace zorvane::win32_simulator {

// Centres the line of a single-line edit box vertically inside its border: the space above and
// below the line joins the box's frame, painted in the box's background colour, so a click there
// does not move the caret. Follows the box's font and size.
void centreTextLineVertically(HWND edit);

} // namespace zorvane::win32_simulator
