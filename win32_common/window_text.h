#pragma once

#include <windows.h>

#include <string>

namespace zorvane::win32 {

// What a window or control shows as its text, as the W functions give it and as the core's UTF-8.
std::wstring wideTextOf(HWND window);
std::string textOf(HWND window);

} // namespace zorvane::win32
