#pragma once

#include <windows.h>

namespace zorvane::win32_simulator {

// From now on the edit box drops typed characters that an integer text cannot hold (input-method
// text included); control characters and pasted text go through unchanged.
void filterTypedCharacters(HWND edit);

} // namespace zorvane::win32_simulator
