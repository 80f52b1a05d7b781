#pragma once

#include "odds/odds_report.h"
#include "odds_window_model/chart_series.h"

#include <windows.h>

#include <optional>
#include <string>

namespace zorvane::win32_odds {

inline constexpr wchar_t kChartWindowClass[] = L"ZorvaneOddsChart";

// What the figures belong to over the chance of having won against yuan spent, the value under
// the pointer, and the histogram of batches to the win, drawn with GDI at the system's density;
// where the report has a grid of machines, its chart stands beside the histogram. The saved
// picture holds the caption and the charts shown.
class ChartPanel {
public:
    ChartPanel() = default;
    ~ChartPanel();
    ChartPanel(const ChartPanel&) = delete;
    ChartPanel& operator=(const ChartPanel&) = delete;

    // False when a window could not be made.
    bool create(HWND parent, HINSTANCE instance, HFONT font, int dpi);
    void place(const RECT& area);

    void showReport(const OddsReport& report);
    void clear();
    // What the charts belong to, above them and in the saved picture.
    void setCaption(const std::string& caption);
    // The reason when the picture could not be written.
    std::optional<std::string> saveAsPng(const std::wstring& path) const;

    HWND caption() const { return caption_; }
    HWND readout() const { return readout_; }
    HWND winChanceCanvas() const { return winChanceCanvas_; }
    HWND histogramCanvas() const { return histogramCanvas_; }
    HWND machineGridCanvas() const { return machineGridCanvas_; }
    const std::optional<MachineGridChart>& machineGrid() const { return machineGrid_; }

private:
    static LRESULT CALLBACK canvasProcedure(HWND canvas, UINT message, WPARAM wParam, LPARAM lParam);
    void paintCanvas(HWND canvas);
    void drawCanvas(HWND canvas, HDC dc, const RECT& bounds) const;
    void showReadout(POINT point);
    // The histogram makes room for the grid's chart where the panel was placed last.
    void showMachineGrid(std::optional<MachineGridChart> chart);

    int dpi_ = 96;
    HFONT font_ = nullptr;
    HWND caption_ = nullptr;
    HWND winChanceCanvas_ = nullptr;
    HWND readout_ = nullptr;
    HWND histogramCanvas_ = nullptr;
    HWND machineGridCanvas_ = nullptr;
    std::optional<RECT> area_;
    std::optional<OddsReport> shown_;
    std::optional<WinChanceChart> winChance_;
    std::optional<HistogramChart> histogram_;
    std::optional<MachineGridChart> machineGrid_;
};

} // namespace zorvane::win32_odds
