/*
 * Moves each row of the command line's table into a label and five cells, whose order must match
 * kFiguresColumns, since cells carry no heading themselves.
 */
#include "odds_window_model/figures_rows.h"

#include "odds/report_rows.h"

#include <utility>

namespace zorvane {

std::vector<FiguresRow> figuresRows(const OddsReport& report)
{
    std::vector<FiguresRow> rows;
    for (ReportRow& row : reportRows(report))
        rows.push_back({std::move(row.label),
                        {std::move(row.zorvane), std::move(row.interval), std::move(row.firstRun),
                         std::move(row.firstRunInterval), std::move(row.fair)}});
    return rows;
}

} // namespace zorvane
