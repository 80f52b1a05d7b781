#pragma once

#include "odds/odds_engine.h"
#include "odds/odds_report.h"
#include "win32_common/owner_window_procedure.h"
#include "win32_odds_window/chart_panel.h"
#include "win32_odds_window/odds_controls.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace zorvane::win32_odds {

inline constexpr wchar_t kOddsWindowClass[] = L"ZorvaneOddsWindow";

// N, M, the number of runs, the start, the budget and the clock rate on the left with the
// start/stop button, the progress, the status, the verdict and the figures; the charts on the
// right. The boxes are read as the command line reads them, through readOddsForm. The engine
// works on its own threads; a timer looks at its progress, so the window keeps answering and
// 停止 can stop a run.
class OddsWindow {
public:
    OddsWindow() = default;
    ~OddsWindow();
    OddsWindow(const OddsWindow&) = delete;
    OddsWindow& operator=(const OddsWindow&) = delete;

    // Makes the window hidden, sized for `dpi`; false when it or a control could not be made.
    bool create(HINSTANCE instance, int dpi);
    void show(int showCommand);

    // Shows the request in the boxes and starts it, as if typed in and started by hand.
    void startWith(const OddsRequest& request);

    HWND handle() const { return window_; }
    HWND box(std::size_t field) const { return controls_.boxes[field]; }
    HWND label(std::size_t field) const { return controls_.labels[field]; }
    HWND control(OddsControl role) const { return controls_[role]; }
    const ChartPanel& charts() const { return charts_; }
    bool running() const { return engine_ != nullptr; }
    const std::optional<OddsReport>& report() const { return report_; }

    // Each gives the reason when the file could not be written.
    std::optional<std::string> saveChart(const std::wstring& path) const;
    std::optional<std::string> saveFigures(const std::wstring& path) const;

private:
    friend LRESULT CALLBACK win32::ownerWindowProcedure<OddsWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void handleCommand(int id, int notification);
    void layout();
    void startOrStop();
    void start();
    void followProgress();
    void finish();
    void showFigures(const OddsReport& report);
    void markFiguresStale();
    void askAndSave(bool chart);

    HWND window_ = nullptr;
    int dpi_ = 96;
    HFONT font_ = nullptr;
    OddsControls controls_;
    ChartPanel charts_;
    // Filling the boxes from a request is not an edit that makes the figures stale.
    bool fillingBoxes_ = false;

    std::unique_ptr<OddsEngine> engine_;
    OddsRequest runningRequest_;
    std::optional<OddsReport> report_;
};

} // namespace zorvane::win32_odds
