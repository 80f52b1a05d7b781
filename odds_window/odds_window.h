#pragma once

#include "odds/odds_engine.h"
#include "odds/odds_report.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zorvane {

class FiguresTable;
class OddsCharts;

// N, M, the number of runs, the start, the budget and the clock rate on the left with the
// start/stop button, the progress, the verdict and the figures; the charts on the right. The
// boxes take what the command line takes, read by the same rules and refused with the same
// reasons, said in the status line. The engine works on its own threads; the window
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

    // Each gives the reason when the file could not be written.
    std::optional<QString> saveChart(const QString& path);
    std::optional<QString> saveFigures(const QString& path);

private:
    void startOrStop();
    void start();
    void followProgress();
    void finish();
    void showStatus(const QString& status);
    void markFiguresStale();
    void askAndSave(const char* caption, const char* suggestedName, const char* filter,
                    std::optional<QString> (OddsWindow::*save)(const QString&));

    // In the order of kOddsFormFields.
    std::vector<QLineEdit*> boxes_;
    QPushButton* startStopButton_;
    QProgressBar* progress_;
    QLabel* status_;
    QLabel* verdict_;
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
