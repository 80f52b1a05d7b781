#pragma once

#include <string_view>

namespace zorvane::win32_simulator {

// Owned by no window and task-modal, so no window of the thread takes input while it is up:
// title "信息：", no icon, one OK button. Returns once the user has dismissed it.
void showInfoBox(std::string_view text);

} // namespace zorvane::win32_simulator
