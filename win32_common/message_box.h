#pragma once

#include <windows.h>

#include <string_view>

namespace zorvane::win32 {

// Every box of the programs goes through here, the UTF-8 texts converted at the edge; owned by
// `owner`, or by no window. Returns once the user has dismissed the box.
void showMessageBox(std::string_view text, std::string_view title, unsigned style, HWND owner = nullptr);

} // namespace zorvane::win32
