#pragma once

#include "odds/odds_report.h"

#include <string>
#include <vector>

namespace zorvane {

// One line of the figures as people read them, the same in the table and in the window: the runs
// after a win, the first runs, each with its interval, and the fair draw.
struct ReportRow {
    std::string label;
    std::string zorvane; // after a win; "—" when no run has finished
    std::string interval; // empty without one
    std::string fair;
    std::string firstRun; // as `zorvane`, for the first runs
    std::string firstRunInterval;
};

// The statistics in batches and yuan, the chances of a win within the full price and the
// budget, and the ratio of mean costs last.
std::vector<ReportRow> reportRows(const OddsReport& report);

// "N = 7088，M = 100，每种自动买 1000 次，起始时钟 0 毫秒，中奖后停顿 1–5 秒，时钟每 15.625 毫秒一跳，每次购买
// 20 纳秒，每批另需 50 微秒": what a set of figures belongs to.
std::string requestCaption(const OddsRequest& request);

// "1–5 秒", "2.5 秒", "0 秒".
std::string pauseText(const PauseRange& pause);

} // namespace zorvane
