#pragma once

#include "odds/grouped_estimate.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zorvane {

// How the odds companion writes numbers, for people and for scripts. The table, the window and
// the files all take their figures from here, so the same figure reads the same everywhere.

// Yuan as Chinese readers say them: exact below ten thousand (one decimal when not whole), then
// in 万 or 亿 to four significant figures: 5549.6, 3.012万, 98.88亿.
std::string yuanText(double yuan);
// The same scale for other counts, such as batches.
std::string countText(double count);
// A chance as a percentage: one decimal from 0.1 % up, three significant figures below it, never
// in scientific notation: 63.2%, 0.0128%, 0%, 100%.
std::string percentText(double chance);
// Three significant figures without scientific notation: 1.00, 0.812, 0.0000128, 123.
std::string ratioText(double ratio);
// "5430–5670" in the given writer, or nothing without an interval.
std::string intervalText(const Estimate& estimate, std::string (*write)(double));
// "0.812（0.700–0.913）": a ratio and its interval, or the ratio alone without one.
std::string ratioWithIntervalText(const Estimate& ratio);
// How many runs a fair draw would give, beside the runs counted: one decimal, 118.3, 0.0.
std::string expectedRunsText(double runs);
// "1,234,567".
std::string groupedInteger(std::int64_t value);

// For files: the shortest text that reads back as the same double (whole numbers without a
// point), as std::to_chars writes it.
std::string exactNumber(double value);

// "—" for a figure that is not known.
inline constexpr const char* kUnknownFigure = "—";

} // namespace zorvane
