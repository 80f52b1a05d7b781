#pragma once

#include "batch_view.h"
#include "main_window.h"

#include <QElapsedTimer>
#include <QString>

namespace zorvane {

class MultiLineEdit;
class PaintedLabel;
class SingleLineEdit;

// What a batch and the simulator show and read, carried out on the main window's controls.
class MainWindowView : public BatchView {
public:
    explicit MainWindowView(MainWindow& window);

    std::int32_t readTotalPersonTimes() override;
    std::int32_t readPersonTimesPerBatch() override;
    void setTitle(const std::string& text) override;
    void setSpentText(const std::string& text) override;
    void appendLog(const std::string& text) override;
    void clearLog() override;
    void showInfo(const std::string& text) override;
    void beginAutomaticRun() override;
    void endAutomaticRun() override;

private:
    // During an automatic run the held window paints nothing, so log lines wait here and the
    // caption is set at most once per screen frame; both catch up before a box and at the end.
    void showWhatWaits();

    MainWindow& window_;
    MultiLineEdit& log_;
    SingleLineEdit& totalPersonTimesBox_;
    SingleLineEdit& personTimesPerBatchBox_;
    PaintedLabel& spentLabel_;

    bool inAutomaticRun_ = false;
    QString waitingLog_;
    QString waitingTitle_;
    bool titleWaits_ = false;
    QElapsedTimer sinceTitleSet_;
};

} // namespace zorvane
