#pragma once

#include "odds/odds_report.h"

#include <QWidget>

class QChart;
class QChartView;

namespace zorvane {

// The chance of having won against yuan spent (the window's draws as a step curve over the fair
// curve) above the histogram of batches to the win.
class OddsCharts : public QWidget {
    Q_OBJECT

public:
    explicit OddsCharts(QWidget* parent = nullptr);

    void showReport(const OddsReport& report);
    void clear();
    bool saveAsPng(const QString& path);

    QChart* winChanceChart() const;
    QChart* histogramChart() const;

private:
    QChartView* winChanceView_;
    QChartView* histogramView_;
};

} // namespace zorvane
