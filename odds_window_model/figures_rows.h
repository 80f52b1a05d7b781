#pragma once

#include "odds/odds_report.h"
#include "odds/report_texts.h"
#include "odds_window_model/run_kind_heading.h"

#include <array>
#include <string>
#include <vector>

namespace zorvane {

// The windows' figures table: each kind of run with its interval, beside the fair draw.
struct FiguresColumn {
    const char* heading;
    bool interval; // an interval is the widest figure: it is read whole or not at all
};

// The runs after a win and the first runs (kShownRunKinds), each figure then its interval, and the fair
// draw last: the columns of the command line's table.
inline constexpr std::array kFiguresColumns{
    FiguresColumn{runKindHeading(kShownRunKinds[0]), false},
    FiguresColumn{kIntervalHeading, true},
    FiguresColumn{runKindHeading(kShownRunKinds[1]), false},
    FiguresColumn{kIntervalHeading, true},
    FiguresColumn{kFairDrawHeading, false},
};

// One statistic: its label and a text for each of kFiguresColumns, "—" for a figure no finished run
// gives and empty where a figure has no interval.
struct FiguresRow {
    std::string label;
    std::array<std::string, kFiguresColumns.size()> cells;
};

// The statistics in batches and yuan, the chances of a win within the full price and the budget,
// and the ratio of mean costs last, as the command line's table words and writes them.
std::vector<FiguresRow> figuresRows(const OddsReport& report);

} // namespace zorvane
