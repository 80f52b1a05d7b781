#include "odds_window_model/figures_rows.h"

#include "odds/number_texts.h"

#include <utility>

namespace zorvane {
namespace {

// A kind's figure and its interval, in the columns of that kind.
struct KindCells {
    std::string figure = kUnknownFigure;
    std::string interval;
};

KindCells estimateCells(const std::optional<double>& figure, const std::optional<Estimate>& estimate,
                        std::string (*write)(double))
{
    KindCells cells;
    if (figure)
        cells.figure = write(*figure);
    if (estimate)
        cells.interval = intervalText(*estimate, write);
    return cells;
}

KindCells chanceCells(const std::optional<Estimate>& chance)
{
    return chance ? estimateCells(chance->value, chance, percentText) : KindCells{};
}

std::string yuanLabel(const char* what, std::int64_t yuan)
{
    return std::string(what) + " " + yuanText(static_cast<double>(yuan)) + " 元内中奖的机会";
}

// The row of a statistic: its label, each kind's cells as `cellsOf` gives them from the kind's
// figures, and the fair draw's figure.
template <typename CellsOf>
FiguresRow figuresRow(const OddsReport& report, std::string label, CellsOf cellsOf, std::string fair)
{
    FiguresRow row{std::move(label), {}};
    std::size_t column = 0;
    for (const RunKind kind : kShownRunKinds) {
        const KindCells cells = cellsOf(report.of(kind));
        row.cells[column++] = cells.figure;
        row.cells[column++] = cells.interval;
    }
    row.cells[column] = std::move(fair);
    return row;
}

} // namespace

std::vector<FiguresRow> figuresRows(const OddsReport& report)
{
    std::vector<FiguresRow> rows;
    const KindFigures& main = report.afterAWin;
    for (std::size_t i = 0; i < main.comparison.rows.size(); ++i) {
        const ComparisonRow& shape = main.comparison.rows[i];
        auto write = shape.inYuan ? yuanText : countText;
        rows.push_back(figuresRow(
            report, shape.label,
            [i, write](const KindFigures& kind) {
                const ComparisonRow& row = kind.comparison.rows[i];
                return estimateCells(row.zorvane, row.estimate, write);
            },
            write(shape.fair)));
    }
    rows.push_back(figuresRow(
        report, yuanLabel("全价", main.withinFullPrice.yuan),
        [](const KindFigures& kind) { return chanceCells(kind.withinFullPrice.zorvane); },
        percentText(main.withinFullPrice.fair)));
    if (main.withinBudget)
        rows.push_back(figuresRow(
            report, yuanLabel("预算", main.withinBudget->yuan),
            [](const KindFigures& kind) {
                return kind.withinBudget ? chanceCells(kind.withinBudget->zorvane) : KindCells{};
            },
            percentText(main.withinBudget->fair)));
    rows.push_back(figuresRow(
        report, kRatioLabel,
        [](const KindFigures& kind) {
            if (!kind.estimates)
                return KindCells{};
            const Estimate& ratio = kind.estimates->costRatio;
            return estimateCells(ratio.value, ratio, ratioText);
        },
        "1"));
    return rows;
}

} // namespace zorvane
