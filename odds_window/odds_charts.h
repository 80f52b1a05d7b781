#pragma once

#include "odds/odds_report.h"

#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QLabel;
class QTabWidget;

namespace zorvane {

// What the figures belong to (N, M, runs, start, clock rate) over the charts, a tab each: the
// chance of having won against yuan spent (each kind of run as a step curve over the fair curve,
// on a logarithmic axis when the draws' ranges are orders of magnitude apart, with the values
// under the pointer), the histogram of batches to the win of the runs after a win and, only where
// the machine matters, the cost ratio of both kinds on each machine of the grid. Three charts one under another would leave each a
// sliver of a 768-pixel screen, and side by side their legends would not fit; a tab gives each
// the whole height. The saved picture holds the caption and every chart whose tab is shown, one
// under another.
class OddsCharts : public QWidget {
    Q_OBJECT

public:
    explicit OddsCharts(QWidget* parent = nullptr);

    void showReport(const OddsReport& report);
    void clear();
    // What the charts belong to, above them and in the saved picture.
    void setCaption(const QString& caption);
    // The reason when the picture could not be written.
    std::optional<QString> saveAsPng(const QString& path);

    QChart* winChanceChart() const;
    QChart* histogramChart() const;
    QChart* machineGridChart() const;

private:
    void showMachineGridTab(bool shown);

    QLabel* caption_;
    QTabWidget* tabs_;
    QLabel* readout_;
    QChartView* winChanceView_;
    QChartView* histogramView_;
    QChartView* machineGridView_;
    std::optional<OddsReport> shown_;
};

} // namespace zorvane
