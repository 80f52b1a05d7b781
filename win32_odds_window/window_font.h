#pragma once

#include "win32_common/scaled_font.h"

namespace zorvane::win32_odds {

// The window's face (微软雅黑) at `pixels` em height at 96 DPI, smoothed by ClearType.
win32::FontChoice windowFont(int pixels, int weight = FW_NORMAL);

} // namespace zorvane::win32_odds
