#include "win32_odds_window/odds_window.h"

#include "odds/odds_form.h"
#include "odds/report_rows.h"
#include "win32_common/dpi_scaling.h"
#include "win32_common/font_metrics.h"
#include "win32_common/message_box.h"
#include "win32_common/owner_window_procedure.h"
#include "win32_common/program_window_class.h"
#include "win32_common/wide_text.h"
#include "win32_odds_window/figures_file.h"
#include "win32_odds_window/save_dialog.h"
#include "win32_odds_window/window_font.h"

#include <commctrl.h>

#include <algorithm>
#include <thread>

namespace zorvane::win32_odds {
namespace {

constexpr UINT_PTR kProgressTimer = 1;
constexpr UINT kProgressInterval = 100;

// In pixels at 96 per inch.
constexpr int kOuterWidth = 1140;
constexpr int kOuterHeight = 700;
constexpr int kMargin = 10;
constexpr int kGap = 6;
constexpr int kLeftWidth = 500;
constexpr int kLabelWidth = 140;
constexpr int kRowHeight = 24;
constexpr int kFontPixels = 12;

// The left column below the boxes, top to bottom; the figures take what the others leave.
struct StackedControl {
    OddsControl role;
    int height; // 0: the rest
};

constexpr std::array kLeftColumn{
    StackedControl{OddsControl::StartStop, 30}, StackedControl{OddsControl::Progress, 18},
    StackedControl{OddsControl::Status, 36},    StackedControl{OddsControl::Verdict, 112},
    StackedControl{OddsControl::Figures, 0},
};
constexpr std::array kSaveButtons{OddsControl::SaveChart, OddsControl::SaveFigures};
constexpr int kButtonHeight = 30;

constexpr SaveDialogRequest kChartDialog{"保存图表", "zorvane-odds.png", "PNG 图片 (*.png)", "*.png", "png"};
constexpr SaveDialogRequest kFiguresDialog{"保存数据", "zorvane-odds.csv", "CSV 文件 (*.csv)", "*.csv",
                                           "csv"};

std::string textOf(HWND control)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return win32::utf8FromWide(text);
}

void setText(HWND control, const std::string& text)
{
    SetWindowTextW(control, win32::wideFromUtf8(text).c_str());
}

// Windows' static control breaks lines at CR LF only.
std::string withWindowsLineBreaks(const std::string& text)
{
    std::string converted;
    for (char character : text) {
        if (character == '\n')
            converted += '\r';
        converted += character;
    }
    return converted;
}

void addFiguresRow(HWND figures, int index, const ReportRow& row)
{
    const std::string* cells[] = {&row.label, &row.zorvane, &row.interval, &row.fair};
    std::wstring label = win32::wideFromUtf8(row.label);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = label.data();
    ListView_InsertItem(figures, &item);
    for (int column = 1; column < 4; ++column) {
        std::wstring cell = win32::wideFromUtf8(*cells[column]);
        ListView_SetItemText(figures, index, column, cell.data());
    }
}

} // namespace

OddsWindow::~OddsWindow()
{
    // The engine's destructor stops its runs and waits for them.
    engine_.reset();
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
    if (font_)
        DeleteObject(font_);
}

bool OddsWindow::create(HINSTANCE instance, int dpi)
{
    dpi_ = dpi;
    win32::registerProgramWindowClass(instance, win32::ownerWindowProcedure<OddsWindow>, kOddsWindowClass);
    const INITCOMMONCONTROLSEX commonControls{
        sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&commonControls);
    font_ = createWindowFont(kFontPixels, dpi);
    const int width = win32::scaledForDpi(kOuterWidth, dpi);
    const int height = win32::scaledForDpi(kOuterHeight, dpi);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = work.left + std::max(0, static_cast<int>(work.right - work.left - width) / 2);
    const int top = work.top + std::max(0, static_cast<int>(work.bottom - work.top - height) / 2);
    if (!CreateWindowExW(0, kOddsWindowClass, win32::wideFromUtf8(kOddsWindowTitle).c_str(),
                         WS_OVERLAPPEDWINDOW, left, top, width, height, nullptr, nullptr, instance, this))
        return false;
    if (!buildOddsControls(window_, instance, font_, dpi, controls_)
        || !charts_.create(window_, instance, font_, dpi))
        return false;
    SendMessageW(controls_[OddsControl::Progress], PBM_SETRANGE32, 0, 1);
    layout();
    return true;
}

void OddsWindow::show(int showCommand)
{
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(controls_.boxes.front());
}

LRESULT OddsWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: handleCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_TIMER:
        if (wParam == kProgressTimer && running())
            followProgress();
        return 0;
    case WM_SIZE: layout(); return 0;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {win32::scaledForDpi(800, dpi_), win32::scaledForDpi(560, dpi_)};
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        // The labels and texts sit on the window's face, not on white.
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_CLOSE: DestroyWindow(window_); return 0;
    case WM_DESTROY:
        KillTimer(window_, kProgressTimer);
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        HWND window = window_;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void OddsWindow::handleCommand(int id, int notification)
{
    // Enter in a box presses the default button, 开始.
    if (id == IDOK) {
        startOrStop();
        return;
    }
    if (boxWithCommandId(id)) {
        if (notification == EN_CHANGE && !fillingBoxes_)
            markFiguresStale();
        return;
    }
    const std::optional<OddsControl> control = controlWithCommandId(id);
    if (!control || notification != BN_CLICKED)
        return;
    switch (*control) {
    case OddsControl::StartStop: startOrStop(); break;
    case OddsControl::SaveChart: askAndSave(true); break;
    case OddsControl::SaveFigures: askAndSave(false); break;
    default: break;
    }
}

void OddsWindow::layout()
{
    RECT client{};
    GetClientRect(window_, &client);
    const auto px = [this](int pixels) { return win32::scaledForDpi(pixels, dpi_); };
    const int left = px(kMargin);
    const int columnWidth = px(kLeftWidth);
    int top = px(kMargin);
    // An edit box draws its line at the top, so it is one line of its font high, centred in its row.
    const int boxHeight =
        std::min(px(kRowHeight), win32::lineHeight(window_, font_) + 2 * GetSystemMetrics(SM_CYEDGE) + px(2));
    for (std::size_t i = 0; i < kOddsFormFields.size(); ++i) {
        MoveWindow(controls_.labels[i], left, top, px(kLabelWidth), px(kRowHeight), TRUE);
        MoveWindow(controls_.boxes[i], left + px(kLabelWidth), top + (px(kRowHeight) - boxHeight) / 2,
                   columnWidth - px(kLabelWidth), boxHeight, TRUE);
        top += px(kRowHeight) + px(kGap);
    }
    const int buttonsTop = client.bottom - px(kMargin) - px(kButtonHeight);
    int fixed = 0;
    for (const StackedControl& stacked : kLeftColumn)
        fixed += px(stacked.height) + px(kGap);
    const int rest = std::max(px(kRowHeight), buttonsTop - px(kGap) - top - fixed);
    for (const StackedControl& stacked : kLeftColumn) {
        const int height = stacked.height ? px(stacked.height) : rest;
        MoveWindow(controls_[stacked.role], left, top, columnWidth, height, TRUE);
        top += height + px(kGap);
    }
    const int buttonWidth = (columnWidth - px(kGap)) / static_cast<int>(kSaveButtons.size());
    for (std::size_t i = 0; i < kSaveButtons.size(); ++i)
        MoveWindow(controls_[kSaveButtons[i]], left + static_cast<int>(i) * (buttonWidth + px(kGap)),
                   buttonsTop, buttonWidth, px(kButtonHeight), TRUE);
    charts_.place({left + columnWidth + px(kMargin) * 2, px(kMargin), client.right - px(kMargin),
                   client.bottom - px(kMargin)});
}

void OddsWindow::startOrStop()
{
    if (running())
        engine_->stop();
    else
        start();
}

void OddsWindow::startWith(const OddsRequest& request)
{
    const auto texts = oddsFormTexts(request);
    fillingBoxes_ = true;
    for (std::size_t i = 0; i < texts.size(); ++i)
        setText(controls_.boxes[i], texts[i]);
    fillingBoxes_ = false;
    if (!running())
        start();
}

void OddsWindow::start()
{
    std::array<std::string, kOddsFormFields.size()> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = textOf(controls_.boxes[i]);
    const auto read =
        readOddsForm(texts, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
    if (const auto* problem = std::get_if<std::string>(&read)) {
        setText(controls_[OddsControl::Status], *problem);
        return;
    }
    runningRequest_ = std::get<OddsRequest>(read);
    engine_ = std::make_unique<OddsEngine>(runningRequest_);
    report_.reset();
    ListView_DeleteAllItems(controls_[OddsControl::Figures]);
    charts_.clear();
    setText(controls_[OddsControl::Verdict], "");
    SendMessageW(controls_[OddsControl::Progress], PBM_SETRANGE32, 0,
                 static_cast<LPARAM>(runningRequest_.runs));
    SendMessageW(controls_[OddsControl::Progress], PBM_SETPOS, 0, 0);
    setText(controls_[OddsControl::Status], kRunningText);
    setText(controls_[OddsControl::StartStop], kStopText);
    EnableWindow(controls_[OddsControl::SaveChart], FALSE);
    EnableWindow(controls_[OddsControl::SaveFigures], FALSE);
    SetTimer(window_, kProgressTimer, kProgressInterval, nullptr);
}

void OddsWindow::followProgress()
{
    SendMessageW(controls_[OddsControl::Progress], PBM_SETPOS, static_cast<WPARAM>(engine_->finishedRuns()),
                 0);
    if (engine_->finished())
        finish();
}

void OddsWindow::finish()
{
    KillTimer(window_, kProgressTimer);
    OddsOutcome outcome = engine_->wait();
    engine_.reset();
    report_ = makeOddsReport(runningRequest_, std::move(outcome));
    SendMessageW(controls_[OddsControl::Progress], PBM_SETPOS, static_cast<WPARAM>(report_->runs.count()), 0);
    setText(controls_[OddsControl::Status], finishedText(*report_));
    setText(controls_[OddsControl::Verdict], withWindowsLineBreaks(verdictText(*report_)));
    showFigures(*report_);
    charts_.showReport(*report_);
    setText(controls_[OddsControl::StartStop], kStartText);
    EnableWindow(controls_[OddsControl::SaveChart], TRUE);
    EnableWindow(controls_[OddsControl::SaveFigures], TRUE);
}

void OddsWindow::showFigures(const OddsReport& report)
{
    HWND figures = controls_[OddsControl::Figures];
    SendMessageW(figures, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(figures);
    const std::vector<ReportRow> rows = reportRows(report);
    for (std::size_t i = 0; i < rows.size(); ++i)
        addFiguresRow(figures, static_cast<int>(i), rows[i]);
    SendMessageW(figures, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(figures, nullptr, TRUE);
}

// Figures that no longer match the boxes stay, for comparison, but say what they belong to.
void OddsWindow::markFiguresStale()
{
    if (!report_ || running())
        return;
    setText(controls_[OddsControl::Status], staleFiguresText(report_->request));
    charts_.markStale();
}

std::optional<std::string> OddsWindow::saveChart(const std::wstring& path) const
{
    if (!report_)
        return kNoFiguresYetText;
    return charts_.saveAsPng(path);
}

std::optional<std::string> OddsWindow::saveFigures(const std::wstring& path) const
{
    if (!report_)
        return kNoFiguresYetText;
    return win32_odds::saveFigures(*report_, path);
}

void OddsWindow::askAndSave(bool chart)
{
    const std::optional<std::wstring> path = askSavePath(window_, chart ? kChartDialog : kFiguresDialog);
    if (!path)
        return;
    if (const auto problem = chart ? saveChart(*path) : saveFigures(*path))
        win32::showMessageBox("无法保存到 " + win32::utf8FromWide(*path) + "：" + *problem, kOddsWindowTitle,
                              MB_OK | MB_ICONWARNING, window_);
}

} // namespace zorvane::win32_odds
