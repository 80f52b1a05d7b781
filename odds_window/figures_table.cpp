#include "odds_window/figures_table.h"

#include "odds/report_formats.h"

#include <QHeaderView>

namespace zorvane {
namespace {

constexpr const char* kRatioLabel = "平均花费之比";

std::string ratioFigure(const std::optional<double>& ratio)
{
    if (!ratio)
        return "—";
    return QString::number(*ratio, 'g', 3).toStdString();
}

} // namespace

FiguresTable::FiguresTable(QWidget* parent)
    : QTableWidget(parent)
{
    setColumnCount(2);
    setHorizontalHeaderLabels({QString::fromUtf8(kWindowDrawsHeading), QString::fromUtf8(kFairDrawHeading)});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8("%1与%2").arg(QString::fromUtf8(kWindowDrawsHeading),
                                                      QString::fromUtf8(kFairDrawHeading)));
}

void FiguresTable::showReport(const OddsReport& report)
{
    const auto& rows = report.comparison.rows;
    setRowCount(static_cast<int>(rows.size()) + 1);
    auto setRow = [this](int row, const char* label, const std::string& window, const std::string& fair) {
        setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromUtf8(label)));
        for (const auto& [column, text] : {std::pair{0, window}, std::pair{1, fair}}) {
            auto* item = new QTableWidgetItem(QString::fromStdString(text));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(row, column, item);
        }
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        setRow(static_cast<int>(i), rows[i].label, displayedFigure(rows[i].window),
               displayedFigure(rows[i].fair));
    setRow(static_cast<int>(rows.size()), kRatioLabel, ratioFigure(report.comparison.meanCostRatio), "1");
}

void FiguresTable::clearFigures()
{
    setRowCount(0);
}

} // namespace zorvane
