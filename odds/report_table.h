#pragma once

#include "odds/odds_report.h"

#include <string>

namespace zorvane {

// For people: the verdict, the side-by-side table with intervals, the most common costs and a
// text histogram, in Chinese.
std::string formatTable(const OddsReport& report);

} // namespace zorvane
