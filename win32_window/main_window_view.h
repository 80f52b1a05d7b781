#pragma once

#include "automatic_run_display.h"
#include "batch_view.h"
#include "main_window.h"

namespace zorvane::win32 {

// The batch's display and inputs carried out on the window's controls.
class MainWindowView : public BatchView {
public:
    explicit MainWindowView(const MainWindow& window);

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
    void appendToLog(const std::string& text);
    void showSpentText(const std::string& text);

    const MainWindow& window_;
    AutomaticRunDisplay runDisplay_;
};

} // namespace zorvane::win32
