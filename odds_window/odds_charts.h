#pragma once

#include "odds/odds_report.h"

#include <QWidget>

#include <optional>

class QChart;
class QChartView;
class QLabel;

namespace zorvane {

// What the figures belong to (N, M, runs, start, clock rate) over the chance of having won
// against yuan spent (Zorvane's draws as a step curve over the fair curve, on a logarithmic
// axis when the two draws' ranges are orders of magnitude apart, with the value under the
// pointer) and the histogram of batches to the win. The saved picture holds all of it.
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

private:
    QLabel* caption_;
    QLabel* readout_;
    QChartView* winChanceView_;
    QChartView* histogramView_;
    std::optional<OddsReport> shown_;
};

} // namespace zorvane
