/*
 * Declares the window-backed implementation of WindowBatchView; its overrides are private, so
 * other code calls them through the base class.
 */
#pragma once

#include "win32_window/main_window.h"
#include "window_model/window_batch_view.h"

namespace zorvane::win32_simulator {

// The batch's display and inputs carried out on the window's controls.
class MainWindowView final : public WindowBatchView {
public:
    explicit MainWindowView(const MainWindow& window);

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

    // Held by reference: the MainWindow must outlive the view.
    const MainWindow& window_;
};

} // namespace zorvane::win32_simulator
