/*
 * A display-only table filled from reportRows, with a row for each ReportRow and three cells
 * across. Only their position ties the cells in showReport to the headings set in the constructor,
 * so the two orders must change together.
 */
#include "odds_window/figures_table.h"

#include "odds/report_rows.h"
#include "odds/report_texts.h"

#include <QHeaderView>

#include <array>

namespace zorvane {

FiguresTable::FiguresTable(QWidget* parent)
    : QTableWidget(parent)
{
    const std::array headings{kZorvaneDrawsHeading, kIntervalHeading, kFairDrawHeading};
    setColumnCount(static_cast<int>(headings.size()));
    QStringList labels;
    for (const char* heading : headings)
        labels.append(QString::fromUtf8(heading));
    setHorizontalHeaderLabels(labels);
    // This call sets every column, so it comes before the one for column 1, which it would
    // otherwise undo.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // An interval is the widest figure; it is read whole or not at all.
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8("%1与%2").arg(QString::fromUtf8(kZorvaneDrawsHeading),
                                                      QString::fromUtf8(kFairDrawHeading)));
}

void FiguresTable::showReport(const OddsReport& report)
{
    const std::vector<ReportRow> rows = reportRows(report);
    setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto row = static_cast<int>(i);
        // The table owns the items given to it and deletes those they replace, so a second report
        // can be shown without clearing the first.
        setVerticalHeaderItem(row, new QTableWidgetItem(QString::fromStdString(rows[i].label)));
        // In the order of the headings; the pointers stay valid because `rows` is not changed.
        const std::array cells{&rows[i].zorvane, &rows[i].interval, &rows[i].fair};
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(QString::fromStdString(*cells[column]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Medians and percentiles have no interval; a screen reader still says so.
            if (cells[column]->empty())
                item->setData(Qt::AccessibleTextRole, QString::fromUtf8("无"));
            setItem(row, static_cast<int>(column), item);
        }
    }
}

// Removes the rows with their items but keeps the column headings, which QTableWidget::clear()
// would remove too.
void FiguresTable::clearFigures()
{
    setRowCount(0);
}

} // namespace zorvane
