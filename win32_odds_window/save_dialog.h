#pragma once

#include "odds_window_model/odds_window_texts.h"

#include <windows.h>

#include <optional>
#include <string>

namespace zorvane::win32_odds {

// The system's save dialog over `owner`; nothing when the user cancels.
std::optional<std::wstring> askSavePath(HWND owner, const SaveTarget& target);

} // namespace zorvane::win32_odds
