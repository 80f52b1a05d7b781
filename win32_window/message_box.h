#pragma once

#include <string_view>

namespace zorvane::win32 {

// Every box of the program goes through here: owned by no window, the UTF-8 texts converted
// at the edge. Returns once the user has dismissed the box.
void showMessageBox(std::string_view text, std::string_view title, unsigned style);

} // namespace zorvane::win32
