#pragma once

#include "odds/odds_report.h"
#include "odds_window_model/odds_window_session.h"
#include "odds_window_model/odds_window_texts.h"

#include <QTimer>
#include <QWidget>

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
// start/stop button, the progress, the verdict and the figures; the charts on the right. What the
// boxes start and what the window says comes from the toolkit-free session; the window keeps the
// widgets, the charts and the file dialogs. A timer looks at the runs' progress, so the window
// stays responsive and can stop a run.
class OddsWindow : public QWidget, private OddsWindowView {
    Q_OBJECT

public:
    explicit OddsWindow(QWidget* parent = nullptr);
    ~OddsWindow() override;

    // Shows the request in the boxes and starts it, as if typed in and started by hand.
    void startWith(const OddsRequest& request) { session_.startWith(request); }

    bool running() const { return session_.running(); }
    const std::optional<OddsReport>& report() const { return session_.report(); }

    // Each gives the reason when the file could not be written.
    std::optional<QString> saveChart(const QString& path);
    std::optional<QString> saveFigures(const QString& path);

private:
    std::string boxText(std::size_t field) const override;
    void setBoxText(std::size_t field, const std::string& text) override;
    void showStatus(const std::string& text) override;
    void showStartStopText(const std::string& text) override;
    void enableSaves(bool enabled) override;
    void showProgress(std::int64_t finishedRuns, std::int64_t requestedRuns) override;
    void showFigures(const OddsReport& report, const std::string& verdict) override;
    void clearFigures() override;
    void showCaption(const std::string& caption) override;
    void setProgressTimer(bool on) override;
    void showMessageBox(const std::string& text) override;

    void askAndSave(const SaveTarget& target, std::optional<QString> (OddsWindow::*save)(const QString&));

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
    // Last, so that it goes first: its runs stop while the widgets and the timer still stand.
    OddsWindowSession session_{*this};
};

} // namespace zorvane
