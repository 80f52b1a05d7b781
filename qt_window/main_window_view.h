/*
 * Lets window-independent code drive the main window through the WindowBatchView interface; the
 * overrides are private, so callers holding a MainWindowView go through the base type.
 */
#pragma once

#include "qt_window/main_window.h"
#include "window_model/window_batch_view.h"

namespace zorvane {

class MultiLineEdit;
class PaintedLabel;
class SingleLineEdit;

// What a batch and the simulator show and read, carried out on the main window's controls.
class MainWindowView final : public WindowBatchView {
public:
    explicit MainWindowView(MainWindow& window);

private:
    std::string totalPersonTimesText() override;
    std::string personTimesPerBatchText() override;
    void showTitle(const std::string& title) override;
    void showSpentText(const std::string& spent) override;
    void appendLogText(const std::string& lines) override;
    void clearLogText() override;
    void sweepQueuedInput(QueuedInputSweep& sweep) override;
    void showMessageBox(const std::string& text) override;
    void closeWhenIdle() override;

    // All five refer to objects the view does not own. The window must outlive every call made
    // here, though the view itself may be destroyed after it.
    MainWindow& window_;
    MultiLineEdit& log_;
    SingleLineEdit& totalPersonTimesBox_;
    SingleLineEdit& personTimesPerBatchBox_;
    PaintedLabel& spentLabel_;
};

} // namespace zorvane
