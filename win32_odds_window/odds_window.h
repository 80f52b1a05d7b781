#pragma once

#include "odds/odds_report.h"
#include "odds_window_model/odds_window_session.h"
#include "win32_common/gdi_objects.h"
#include "win32_common/owner_window_procedure.h"
#include "win32_odds_window/chart_panel.h"
#include "win32_odds_window/odds_controls.h"

#include <windows.h>

#include <optional>
#include <string>

namespace zorvane::win32_odds {

inline constexpr wchar_t kOddsWindowClass[] = L"ZorvaneOddsWindow";

// N, M, the number of runs, the start, the budget, the machine and the pause on the left, two a
// row, with the start/stop button, the progress, the status, the verdict and the figures; the
// charts on the right. What the boxes start and what the window says comes from the toolkit-free session; the
// window keeps the controls, the charts and the save dialog. A timer looks at the runs'
// progress, so the window keeps answering and 停止 can stop a run.
class OddsWindow : private OddsWindowView {
public:
    OddsWindow() = default;
    ~OddsWindow() override;
    OddsWindow(const OddsWindow&) = delete;
    OddsWindow& operator=(const OddsWindow&) = delete;

    // Makes the window hidden, sized for `dpi`; false when it or a control could not be made.
    bool create(HINSTANCE instance, int dpi);
    void show(int showCommand);

    // Shows the request in the boxes and starts it, as if typed in and started by hand.
    void startWith(const OddsRequest& request) { session_.startWith(request); }

    HWND handle() const { return window_; }
    HWND box(std::size_t field) const { return controls_.boxes[field]; }
    HWND label(std::size_t field) const { return controls_.labels[field]; }
    HWND control(OddsControl role) const { return controls_[role]; }
    const ChartPanel& charts() const { return charts_; }
    bool running() const { return session_.running(); }
    const std::optional<OddsReport>& report() const { return session_.report(); }

    // Each gives the reason when the file could not be written.
    std::optional<std::string> saveChart(const std::wstring& path) const;
    std::optional<std::string> saveFigures(const std::wstring& path) const;

private:
    friend LRESULT CALLBACK win32::ownerWindowProcedure<OddsWindow>(HWND, UINT, WPARAM, LPARAM);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void forgetWindow() { window_ = nullptr; }
    void handleCommand(int id, int notification);
    void layout();
    void askAndSave(bool chart);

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

    HWND window_ = nullptr;
    int dpi_ = 96;
    win32::GdiObject<HFONT> font_;
    OddsControls controls_;
    ChartPanel charts_;
    // Outlives the window's controls, since its own end stops the runs and says nothing to them.
    OddsWindowSession session_{*this};
};

} // namespace zorvane::win32_odds
