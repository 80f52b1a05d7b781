/*
 * Connects batches and the simulator to one main window's controls. The two numbers are read
 * straight from their edit boxes, while log text, caption and spent total go through the run
 * display, which reaches the controls by callbacks.
 */
#pragma once

#include "automatic_run_display.h"
#include "batch_view.h"
#include "main_window.h"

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
    MainWindow& window_;
    MultiLineEdit& log_;
    SingleLineEdit& totalPersonTimesBox_;
    SingleLineEdit& personTimesPerBatchBox_;
    PaintedLabel& spentLabel_;
    // Declared last, so the references its callbacks use are bound before it is built and outlive
    // it.
    AutomaticRunDisplay runDisplay_;
};

} // namespace zorvane
