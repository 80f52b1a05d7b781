#pragma once

#include "odds/odds_report.h"

#include <string>

namespace zorvane {

inline constexpr const char* kWindowDrawsHeading = "Zorvane 抽签";
inline constexpr const char* kFairDrawHeading = "公平抽签";

// For people: the side-by-side table, the ratio of mean costs and a text histogram, in Chinese.
std::string formatTable(const OddsReport& report);
// For scripts: one figure per line (statistic,zorvane,fair), the request first.
std::string formatCsv(const OddsReport& report);
// For scripts: the request, both sets of figures and the histogram.
std::string formatJson(const OddsReport& report);

// "1,234,567"; how the table and the window write whole numbers.
std::string groupedInteger(std::int64_t value);
// Whole numbers grouped, others with one decimal; "—" for an absent figure.
std::string displayedFigure(const std::optional<double>& value);

} // namespace zorvane
