#pragma once

#include "odds/odds_report.h"

#include <string>
#include <vector>

namespace zorvane {

// The answer in a few Chinese sentences, first in every output: what a win costs on average
// and how sure that is, how it compares with a fair draw and whether the difference is beyond
// sampling error, the chance of a win within the full price (and the budget), then what must be
// known about these N and M to read the figures right.
std::vector<std::string> oddsVerdict(const OddsReport& report);

// "5430–5670" in the given writer, or nothing without an interval.
std::string intervalText(const Estimate& estimate, std::string (*write)(double));

} // namespace zorvane
