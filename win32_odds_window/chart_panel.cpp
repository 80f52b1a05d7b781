/*
 * Shows an odds report as up to three charts with a caption and a line for the value under the
 * pointer, and saves the charts as a picture. A report is turned into chart data once and kept;
 * painting, the pointer readout and saving all work from that copy. The three canvases share one
 * window procedure, which finds the panel through the window's user data. create() has to succeed
 * before the other calls, and place() gives the windows their size.
 */
#include "win32_odds_window/chart_panel.h"

#include "win32_common/dpi_scaling.h"
#include "win32_common/gdi_objects.h"
#include "win32_common/wide_text.h"
#include "win32_common/window_text.h"
#include "win32_odds_window/chart_drawing.h"
#include "win32_odds_window/machine_grid_drawing.h"
#include "win32_odds_window/png_file.h"

#include <utility>
#include <vector>

namespace zorvane::win32_odds {
namespace {

// Layout pixels, scaled to the panel's density in place().
constexpr int kCaptionHeight = 40;
constexpr int kReadoutHeight = 24;
constexpr int kChartGap = 8;

// The result is not checked: registering the name a second time fails and leaves the first class
// in use, and if there is no class at all, creating the canvases fails and create() reports it.
// The class has no background brush, as the panel paints every pixel itself.
void registerCanvasClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_CROSS);
    windowClass.lpszClassName = kChartWindowClass;
    RegisterClassExW(&windowClass);
}

HWND createStatic(HWND parent, HINSTANCE instance, HFONT font, DWORD style)
{
    // SS_NOPREFIX shows an ampersand in the text as it is instead of underlining the next letter.
    HWND control = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX | style, 0, 0, 0, 0,
                                   parent, nullptr, instance, nullptr);
    if (control)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

int heightOf(HWND window)
{
    RECT area{};
    GetClientRect(window, &area);
    return area.bottom - area.top;
}

// How far right of the other window this one starts.
int leftOf(HWND window, HWND other)
{
    RECT place{};
    RECT otherPlace{};
    // Both places are in screen coordinates, so the difference does not depend on the parent.
    GetWindowRect(window, &place);
    GetWindowRect(other, &otherPlace);
    return place.left - otherPlace.left;
}

} // namespace

// The canvases belong to the parent and can outlive the panel. Clearing their pointer sends later
// messages to the default procedure instead of a destroyed object. The parent may also have gone
// first with its children, hence the IsWindow check.
ChartPanel::~ChartPanel()
{
    for (HWND canvas : {winChanceCanvas_, histogramCanvas_, machineGridCanvas_})
        if (canvas && IsWindow(canvas))
            SetWindowLongPtrW(canvas, GWLP_USERDATA, 0);
}

bool ChartPanel::create(HWND parent, HINSTANCE instance, HFONT font, int dpi)
{
    dpi_ = dpi;
    font_ = font;
    registerCanvasClass(instance, canvasProcedure);
    caption_ = createStatic(parent, instance, font, SS_LEFT);
    winChanceCanvas_ = CreateWindowExW(0, kChartWindowClass, win32::wideFromUtf8(kWinChanceTitle).c_str(),
                                       WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
    readout_ = createStatic(parent, instance, font, SS_LEFT | SS_ENDELLIPSIS);
    histogramCanvas_ = CreateWindowExW(0, kChartWindowClass, win32::wideFromUtf8(kHistogramTitle).c_str(),
                                       WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
    // Shown only with a report that has a grid.
    machineGridCanvas_ = CreateWindowExW(0, kChartWindowClass, win32::wideFromUtf8(kMachineGridTitle).c_str(),
                                         WS_CHILD, 0, 0, 0, 0, parent, nullptr, instance, nullptr);
    if (!caption_ || !winChanceCanvas_ || !readout_ || !histogramCanvas_ || !machineGridCanvas_)
        return false;
    // Set only once all the windows exist, so messages sent while they are being created, or after
    // a failed create(), find no panel and get the default handling.
    for (HWND canvas : {winChanceCanvas_, histogramCanvas_, machineGridCanvas_})
        SetWindowLongPtrW(canvas, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Needs the windows made above, since it sets the readout's text and repaints the canvases.
    clear();
    return true;
}

// The win-chance chart takes three fifths of what the caption and the readout leave, as in the
// Qt window. The grid's chart shares the band below with the histogram, side by side: stacked
// under them, each of the three would be too short for its axis at 768 pixels high, while a half
// of the band's width still holds four batch times and two lines of legend. The chances, read
// most closely and under the pointer, keep the whole width.
void ChartPanel::place(const RECT& area)
{
    area_ = area;
    const int width = area.right - area.left;
    const int captionHeight = win32::scaledForDpi(kCaptionHeight, dpi_);
    const int readoutHeight = win32::scaledForDpi(kReadoutHeight, dpi_);
    const int chartsHeight = area.bottom - area.top - captionHeight - readoutHeight;
    // With 600 pixels of height, a caption of 40 and a readout of 24, the charts share 536: this
    // one gets 321, and the band below the readout gets the remaining 215, the rounding included.
    const int winChanceHeight = chartsHeight * 3 / 5;
    int top = area.top;
    MoveWindow(caption_, area.left, top, width, captionHeight, TRUE);
    top += captionHeight;
    MoveWindow(winChanceCanvas_, area.left, top, width, winChanceHeight, TRUE);
    top += winChanceHeight;
    MoveWindow(readout_, area.left, top, width, readoutHeight, TRUE);
    top += readoutHeight;
    const int bandHeight = area.bottom - top;
    // Without a grid the histogram takes the whole band.
    if (!machineGrid_) {
        ShowWindow(machineGridCanvas_, SW_HIDE);
        MoveWindow(histogramCanvas_, area.left, top, width, bandHeight, TRUE);
        return;
    }
    const int gap = win32::scaledForDpi(kChartGap, dpi_);
    // The grid's chart takes the odd pixel: a width of 801 with a gap of 8 gives 396 and 397,
    // which fill the width exactly.
    const int histogramWidth = (width - gap) / 2;
    MoveWindow(histogramCanvas_, area.left, top, histogramWidth, bandHeight, TRUE);
    MoveWindow(machineGridCanvas_, area.left + histogramWidth + gap, top, width - histogramWidth - gap,
               bandHeight, TRUE);
    // Shown without being activated, so the keyboard focus stays where it is.
    ShowWindow(machineGridCanvas_, SW_SHOWNA);
}

void ChartPanel::showMachineGrid(std::optional<MachineGridChart> chart)
{
    // Must be read before the new chart replaces the old one.
    const bool wasShown = machineGrid_.has_value();
    machineGrid_ = std::move(chart);
    // The layout depends only on whether there is a grid, so replacing one grid with another moves
    // nothing. Before the first place() there is no area to lay out, which is the case when
    // create() calls clear().
    if (area_ && machineGrid_.has_value() != wasShown)
        place(*area_);
}

void ChartPanel::showReport(const OddsReport& report)
{
    // The two charts below are set only when there are runs after a win. Clearing first keeps the
    // last report's charts from staying up when there are none; their canvases are then plain
    // white.
    clear();
    shown_ = report;
    if (!report.afterAWin.runs.empty()) {
        winChance_ = winChanceChart(report);
        histogram_ = histogramChart(report);
    }
    showMachineGrid(machineGridChart(report));
    // No erasing is asked for, because painting covers the whole canvas.
    for (HWND canvas : {winChanceCanvas_, histogramCanvas_, machineGridCanvas_})
        InvalidateRect(canvas, nullptr, FALSE);
}

void ChartPanel::clear()
{
    shown_.reset();
    winChance_.reset();
    histogram_.reset();
    showMachineGrid(std::nullopt);
    SetWindowTextW(readout_, win32::wideFromUtf8(kReadoutHint).c_str());
    for (HWND canvas : {winChanceCanvas_, histogramCanvas_, machineGridCanvas_})
        InvalidateRect(canvas, nullptr, FALSE);
}

void ChartPanel::setCaption(const std::string& caption)
{
    SetWindowTextW(caption_, win32::wideFromUtf8(caption).c_str());
}

LRESULT CALLBACK ChartPanel::canvasProcedure(HWND canvas, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null until create() has finished and again once the panel is destroyed.
    auto* self = reinterpret_cast<ChartPanel*>(GetWindowLongPtrW(canvas, GWLP_USERDATA));
    if (self) {
        switch (message) {
        case WM_PAINT: self->paintCanvas(canvas); return 0;
        case WM_ERASEBKGND: return 1; // painting fills the whole canvas
        case WM_SIZE: InvalidateRect(canvas, nullptr, FALSE); return 0;
        case WM_MOUSEMOVE:
            // Only the win-chance chart has a readout. The coordinates are signed 16-bit values,
            // so the casts keep a negative one from turning into a large positive one.
            if (canvas == self->winChanceCanvas_)
                self->showReadout({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        default: break;
        }
    }
    return DefWindowProcW(canvas, message, wParam, lParam);
}

// Drawn off screen first, so a repaint during a run never flickers.
void ChartPanel::paintCanvas(HWND canvas)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(canvas, &paint);
    RECT bounds{};
    GetClientRect(canvas, &bounds);
    // The off-screen picture is let go before the paint ends.
    {
        const win32::MemoryDc memory(dc);
        const win32::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, bounds.right, bounds.bottom));
        // Declared after the bitmap and the memory context, so it is destroyed before them; GDI
        // does not delete a bitmap that is still selected.
        const win32::SelectedObject selected(memory, bitmap);
        drawCanvas(canvas, memory, bounds);
        BitBlt(dc, 0, 0, bounds.right, bounds.bottom, memory, 0, 0, SRCCOPY);
    }
    EndPaint(canvas, &paint);
}

// Serves both the screen and the saved picture, so `dc` need not belong to `canvas`: the handle
// only picks the chart. A canvas without chart data stays white.
void ChartPanel::drawCanvas(HWND canvas, HDC dc, const RECT& bounds) const
{
    FillRect(dc, &bounds, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (canvas == winChanceCanvas_ && winChance_)
        drawWinChanceChart(dc, *winChance_, bounds, dpi_);
    if (canvas == histogramCanvas_ && histogram_)
        drawHistogramChart(dc, *histogram_, bounds, dpi_);
    if (canvas == machineGridCanvas_ && machineGrid_)
        drawMachineGridChart(dc, *machineGrid_, bounds, dpi_);
}

void ChartPanel::showReadout(POINT point)
{
    if (!shown_ || !winChance_)
        return;
    RECT bounds{};
    GetClientRect(winChanceCanvas_, &bounds);
    // Worked out afresh from the canvas's present size with the density used for drawing, so
    // pointer positions match the plot on screen after a resize too.
    const PlotArea area = winChancePlotArea(*winChance_, bounds, dpi_);
    if (!area.contains(point))
        return;
    // The axis counts in units of several yuan or one: at 1,000 yuan to a unit, x = 2.5 asks for
    // 2,500 yuan.
    const double yuan = area.xAt(point.x) * winChance_->yuanPerUnit;
    SetWindowTextW(readout_, win32::wideFromUtf8(chanceReadout(*shown_, yuan)).c_str());
}

// Draws the charts anew rather than copying the screen, so windows lying over the panel do not
// show up in the picture. The sizes and the caption text do come from the windows.
std::optional<std::string> ChartPanel::saveAsPng(const std::wstring& path) const
{
    RECT canvas{};
    GetClientRect(winChanceCanvas_, &canvas);
    const int width = canvas.right;
    const int captionHeight = heightOf(caption_);
    const int winChanceHeight = heightOf(winChanceCanvas_);
    // The histogram's band, with the grid's chart where it is shown.
    const int bandHeight = heightOf(histogramCanvas_);
    // The readout is left out, so the lower band follows the win-chance chart directly.
    BgraPicture picture{width, captionHeight + winChanceHeight + bandHeight, {}};
    // Before place() the windows have no size, and no bitmap could be made.
    if (picture.width <= 0 || picture.height <= 0)
        return "图表还没有大小";

    BITMAPINFO format{};
    // The negative height asks for rows from the top down; with a positive one the first row in
    // memory would be the bottom one.
    format.bmiHeader = {
        sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const win32::MemoryDc memory(nullptr);
    const win32::GdiObject<HBITMAP> bitmap(
        CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return "内存不足，画不出图表";
    const win32::SelectedObject selectedBitmap(memory, bitmap);
    const RECT whole{0, 0, picture.width, picture.height};
    FillRect(memory, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    {
        const win32::SelectedObject captionFont(memory, font_);
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory, RGB(0, 0, 0));
        const std::wstring captionText = win32::wideTextOf(caption_);
        RECT textArea{win32::scaledForDpi(6, dpi_), 0, width - win32::scaledForDpi(6, dpi_), captionHeight};
        DrawTextW(memory, captionText.c_str(), static_cast<int>(captionText.size()), &textArea,
                  DT_WORDBREAK | DT_NOPREFIX | DT_VCENTER);
    }
    // The charts draw from (0, 0), so moving the origin puts each in its place in the picture
    // without changing its bounds.
    SetViewportOrgEx(memory, 0, captionHeight, nullptr);
    drawCanvas(winChanceCanvas_, memory, {0, 0, width, winChanceHeight});
    std::vector<HWND> band{histogramCanvas_};
    if (machineGrid_)
        band.push_back(machineGridCanvas_);
    for (HWND canvas : band) {
        RECT bounds{};
        GetClientRect(canvas, &bounds);
        // The sideways offset comes from the windows, so the gap between the two lower charts is
        // the same as on screen.
        SetViewportOrgEx(memory, leftOf(canvas, winChanceCanvas_), captionHeight + winChanceHeight, nullptr);
        drawCanvas(canvas, memory, bounds);
    }
    // GDI may hold drawing calls back in a batch; they must be finished before the pixels are read
    // straight from memory.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // At 32 bits a pixel the rows have no padding, so the picture is one unbroken run of width
    // times height values. The cast makes the product a std::size_t.
    picture.pixels.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height);
    return savePng(picture, path);
}

} // namespace zorvane::win32_odds
