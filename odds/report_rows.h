#pragma once

#include "odds/odds_report.h"

#include <string>
#include <vector>

namespace zorvane {

// One line of the figures as people read them, the same in the table and in the window.
struct ReportRow {
    std::string label;
    std::string zorvane; // "—" when no run has finished
    std::string interval; // empty without one
    std::string fair;
};

// The statistics in batches and yuan, the chances of a win within the full price and the
// budget, and the ratio of mean costs last.
std::vector<ReportRow> reportRows(const OddsReport& report);

// What a set of figures belongs to; for the default request "N = 7088，M = 100，自动买 1000 次，起始时钟
// 0 毫秒，时钟每 15.625 毫秒一跳，每次购买 20 纳秒，每批另需 50 微秒".
std::string requestCaption(const OddsRequest& request);

} // namespace zorvane
