#pragma once

#include "odds/odds_report.h"

#include <string>

namespace zorvane {

// For people: the verdict, the side-by-side table with intervals, the most common costs and a
// text histogram, in Chinese.
std::string formatTable(const OddsReport& report);
// Put before a CSV file for spreadsheets that otherwise read it in the system's code page.
inline constexpr const char* kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// For scripts: one figure per line (statistic,zorvane,zorvane_low,zorvane_high,fair), the
// verdict and the request first, every figure at full precision.
std::string formatCsv(const OddsReport& report);
// For scripts: the verdict, the request, both sets of figures with the intervals, the chances,
// the most common costs and the histogram.
std::string formatJson(const OddsReport& report);

} // namespace zorvane
