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

// What a stop leaves, for a report that is partial: "部分结果：已停止，只完成 300 / 1000 次自动买；
// ……所以结果偏低。", what the grid's machines lack, or, with no run finished, that nothing can be
// said; the same in the verdict and on an odds window's status line.
std::string partialResultText(const OddsReport& report);

} // namespace zorvane
