/*
 * Turns a report's figures into rows of finished text, and its request into a caption. Each helper
 * makes a value and its interval for one kind of run, and rowOf joins the two kinds with the fair
 * figure. Numbers are formatted here, so whoever shows the rows only has to lay them out.
 */
#include "odds/report_rows.h"

#include "odds/number_texts.h"
#include "odds/report_texts.h"

namespace zorvane {
namespace {

std::string yuanLabel(std::int64_t yuan)
{
    return yuanText(static_cast<double>(yuan)) + " 元内中奖的机会";
}

// A figure of each kind, each with its interval when it has one.
struct KindCells {
    // The default is what a figure shows before it is known, so returning {} gives the unknown
    // mark and an empty interval.
    std::string value = kUnknownFigure;
    std::string interval;
};

// Taking an optional lets one function serve the full price, which is always there, and the
// budget, which may not be.
KindCells chanceCells(const std::optional<ChanceWithin>& chance)
{
    if (!chance || !chance->zorvane)
        return {};
    return {percentText(chance->zorvane->value), intervalText(*chance->zorvane, percentText)};
}

ReportRow rowOf(std::string label, const KindCells& afterAWin, const KindCells& firstRun, std::string fair)
{
    return {std::move(label), afterAWin.value, afterAWin.interval,
            std::move(fair),  firstRun.value,  firstRun.interval};
}

KindCells comparisonCells(const ComparisonRow& figure)
{
    // One writer serves the value and both ends of its interval, so they cannot differ in unit.
    auto write = figure.inYuan ? yuanText : countText;
    return {figure.zorvane ? write(*figure.zorvane) : kUnknownFigure,
            figure.estimate ? intervalText(*figure.estimate, write) : ""};
}

KindCells ratioCells(const KindFigures& figures)
{
    if (!figures.estimates)
        return {};
    return {ratioText(figures.estimates->costRatio.value),
            intervalText(figures.estimates->costRatio, ratioText)};
}

} // namespace

std::vector<ReportRow> reportRows(const OddsReport& report)
{
    const KindFigures& afterAWin = report.afterAWin;
    const KindFigures& firstRun = report.firstRun;
    std::vector<ReportRow> rows;
    // Label, unit and fair figure come from the after-a-win row, and the first run's row is found
    // by index alone. Both kinds must therefore list the same statistics in the same order and
    // number.
    for (std::size_t i = 0; i < afterAWin.comparison.rows.size(); ++i) {
        const ComparisonRow& figure = afterAWin.comparison.rows[i];
        rows.push_back(rowOf(figure.label, comparisonCells(figure),
                             comparisonCells(firstRun.comparison.rows[i]),
                             (figure.inYuan ? yuanText : countText)(figure.fair)));
    }
    rows.push_back(rowOf("全价 " + yuanLabel(afterAWin.withinFullPrice.yuan),
                         chanceCells(afterAWin.withinFullPrice), chanceCells(firstRun.withinFullPrice),
                         percentText(afterAWin.withinFullPrice.fair)));
    if (afterAWin.withinBudget)
        rows.push_back(rowOf("预算 " + yuanLabel(afterAWin.withinBudget->yuan),
                             chanceCells(afterAWin.withinBudget), chanceCells(firstRun.withinBudget),
                             percentText(afterAWin.withinBudget->fair)));
    // The fair draw's ratio to itself is 1 by definition, so it is written out, not calculated.
    rows.push_back(rowOf(kRatioLabel, ratioCells(afterAWin), ratioCells(firstRun), "1"));
    return rows;
}

std::string pauseText(const PauseRange& pause)
{
    // Equal ends are written once: a pause of exactly 2 seconds reads "2 秒", one of 1 to 3 seconds
    // "1–3 秒".
    const std::string shortest = picosecondsIn(pause.shortestPicoseconds, kPicosecondsPerSecond);
    if (pause.shortestPicoseconds == pause.longestPicoseconds)
        return shortest + " 秒";
    return shortest + "–" + picosecondsIn(pause.longestPicoseconds, kPicosecondsPerSecond) + " 秒";
}

std::string requestCaption(const OddsRequest& request)
{
    return "N = " + std::to_string(request.totalPersonTimes)
           + "，M = " + std::to_string(request.personTimesPerBatch) + "，每种自动买 "
           + std::to_string(request.runs) + " 次，起始时钟 " + std::to_string(request.start)
           + " 毫秒，中奖后停顿 " + pauseText(request.pause) + "，" + machineText(request.machine);
}

} // namespace zorvane
