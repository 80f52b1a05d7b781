#pragma once

#include "odds/odds_report.h"

#include <string>

namespace zorvane {

// For scripts: the verdict, the request, both sets of figures with the intervals, the chances,
// the most common costs and the histogram.
std::string formatJson(const OddsReport& report);

} // namespace zorvane
