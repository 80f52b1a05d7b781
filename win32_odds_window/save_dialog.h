#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace zorvane::win32_odds {

struct SaveDialogRequest {
    const char* title;
    const char* suggestedName;
    const char* filterName; // "PNG 图片"
    const char* pattern; // "*.png"
    const char* extension; // "png", added when the user types none
};

// The system's save dialog over `owner`; nothing when the user cancels.
std::optional<std::wstring> askSavePath(HWND owner, const SaveDialogRequest& request);

} // namespace zorvane::win32_odds
