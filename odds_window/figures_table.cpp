/*
 * Shows a report as a read-only grid of text. The constructor fixes the columns and their headings
 * from kFiguresColumns; each report then sets the number of rows and fills them from figuresRows,
 * so the cells of a row must come in the order of those columns.
 */
#include "odds_window/figures_table.h"

#include "odds/report_texts.h"
#include "odds_window_model/figures_rows.h"
#include "odds_window_model/run_kind_heading.h"

#include <QHeaderView>

namespace zorvane {

FiguresTable::FiguresTable(QWidget* parent)
    : QTableWidget(parent)
{
    setColumnCount(static_cast<int>(kFiguresColumns.size()));
    QStringList labels;
    for (const FiguresColumn& column : kFiguresColumns)
        labels.append(QString::fromUtf8(column.heading));
    setHorizontalHeaderLabels(labels);
    // Sets every column at once, so it must come before the loop that fits the interval columns to
    // their contents; the other way round it would undo them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (std::size_t column = 0; column < kFiguresColumns.size(); ++column)
        if (kFiguresColumns[column].interval)
            horizontalHeader()->setSectionResizeMode(static_cast<int>(column), QHeaderView::ResizeToContents);
    // A row a line high: the whole table fits beside the boxes without scrolling.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8("%1、%2与%3")
                          .arg(QString::fromUtf8(runKindHeading(RunKind::AfterAWin)),
                               QString::fromUtf8(runKindHeading(RunKind::FirstRun)),
                               QString::fromUtf8(kFairDrawHeading)));
}

void FiguresTable::showReport(const OddsReport& report)
{
    const std::vector<FiguresRow> rows = figuresRows(report);
    // The rows must exist before their items are set. Showing a second report needs no clearing
    // first: surplus rows go, and setItem deletes the item it replaces.
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto row = static_cast<int>(i);
        setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromStdString(rows[i].label)));
        for (std::size_t column = 0; column < rows[i].cells.size(); ++column) {
            const std::string& cell = rows[i].cells[column];
            // The table takes ownership of the item in setItem.
            auto* item = new QTableWidgetItem(QString::fromStdString(cell));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Medians and percentiles have no interval; a screen reader still says so.
            if (cell.empty())
                item->setData(Qt::AccessibleTextRole, QString::fromUtf8("无"));
            setItem(row, static_cast<int>(column), item);
        }
    }
}

void FiguresTable::clearFigures()
{
    // Removes the rows with their items and labels; the columns and their headings stay for the
    // next report.
    setRowCount(0);
}

} // namespace zorvane
