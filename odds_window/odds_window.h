#pragma once

#include "odds/odds_engine.h"
#include "odds/odds_report.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zorvane {

class FiguresTable;
class OddsCharts;

// N, M, the number of runs and the start on the left with the start/stop button, the progress
// and the figures; the charts on the right. The engine works on its own threads; the window
// only looks at its progress from a timer, so it stays responsive and can stop a run.
class OddsWindow : public QWidget {
    Q_OBJECT

public:
    explicit OddsWindow(QWidget* parent = nullptr);
    ~OddsWindow() override;

    // Shows the request in the boxes and starts it, as if typed in and started by hand.
    void startWith(const OddsRequest& request);

    bool running() const { return engine_ != nullptr; }
    const std::optional<OddsReport>& report() const { return report_; }

    bool saveChart(const QString& path);
    bool saveFigures(const QString& path);

private:
    void startOrStop();
    void start();
    void followProgress();
    void finish();
    void showStatus(const QString& status);
    void askAndSave(const char* caption, const char* suggestedName, const char* filter,
                    bool (OddsWindow::*save)(const QString&));

    QSpinBox* totalPersonTimes_;
    QSpinBox* personTimesPerBatch_;
    QSpinBox* runs_;
    QSpinBox* start_;
    QPushButton* startStopButton_;
    QProgressBar* progress_;
    QLabel* status_;
    FiguresTable* figures_;
    QPushButton* saveChartButton_;
    QPushButton* saveFiguresButton_;
    OddsCharts* charts_;

    QTimer progressTimer_;
    std::unique_ptr<OddsEngine> engine_;
    OddsRequest runningRequest_;
    std::optional<OddsReport> report_;
};

} // namespace zorvane
