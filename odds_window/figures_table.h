#pragma once

#include "odds/odds_report.h"

#include <QTableWidget>

namespace zorvane {

// The figures of both kinds of Zorvane's runs, each with its interval, beside those of a fair
// draw, one statistic a row, and the ratio of mean costs last.
class FiguresTable : public QTableWidget {
    Q_OBJECT

public:
    explicit FiguresTable(QWidget* parent = nullptr);

    void showReport(const OddsReport& report);
    void clearFigures();
};

} // namespace zorvane
