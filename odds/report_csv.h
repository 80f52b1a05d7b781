#pragma once

#include "odds/odds_report.h"

#include <string>

namespace zorvane {

// Put before a CSV file for spreadsheets that otherwise read it in the system's code page.
inline constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// For scripts: one figure per line (statistic,zorvane,zorvane_low,zorvane_high,fair), the
// verdict and the request first, every figure at full precision.
std::string formatCsv(const OddsReport& report);

} // namespace zorvane
