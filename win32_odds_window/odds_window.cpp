/*
 * Runs the main window: it builds the controls and charts, lays them out, and stands between
 * Windows' messages and the session. Button clicks, edits and timer ticks go from handleMessage to
 * the session, which answers through the view overrides that write to the controls. create() must
 * succeed before anything else is used, because the overrides need its handles. The report kept by
 * the session feeds the save methods, while the charts and the list get it through showFigures.
 */
#include "win32_odds_window/odds_window.h"

#include "odds_window_model/figures_rows.h"
#include "odds_window_model/odds_form.h"
#include "odds_window_model/odds_window_texts.h"
#include "odds_window_model/odds_window_view.h"
#include "win32_common/dpi_scaling.h"
#include "win32_common/font_metrics.h"
#include "win32_common/message_box.h"
#include "win32_common/owner_window_procedure.h"
#include "win32_common/program_window_class.h"
#include "win32_common/wide_text.h"
#include "win32_common/window_text.h"
#include "win32_odds_window/figures_file.h"
#include "win32_odds_window/save_dialog.h"
#include "win32_odds_window/window_font.h"

#include <commctrl.h>

#include <algorithm>

namespace zorvane::win32_odds {
namespace {

// Shared by SetTimer, WM_TIMER and KillTimer, which find the same timer by this id.
constexpr UINT_PTR kProgressTimer = 1;

// In pixels at 96 per inch.
constexpr int kOuterWidth = 1300;
constexpr int kOuterHeight = 720;
constexpr int kMargin = 10;
constexpr int kGap = 6;
// Wide enough for the figures of both kinds of run, each with its interval.
constexpr int kLeftWidth = 640;
constexpr int kLabelWidth = 136;
constexpr int kBoxesPerRow = 2;
constexpr int kRowHeight = 24;
constexpr int kFontPixels = 12;

// The left column below the boxes, top to bottom; the figures take what the others leave.
struct StackedControl {
    OddsControl role;
    // One entry alone may have 0, since layout() gives the whole rest to every entry that has it.
    int height; // 0: the rest
};

// At 96 per inch the fixed part is 30 + 18 + 36 + 150 plus five gaps of 6, so 264.
constexpr std::array kLeftColumn{
    StackedControl{OddsControl::StartStop, 30}, StackedControl{OddsControl::Progress, 18},
    StackedControl{OddsControl::Status, 36},    StackedControl{OddsControl::Verdict, 150},
    StackedControl{OddsControl::Figures, 0},
};
constexpr std::array kSaveButtons{OddsControl::SaveChart, OddsControl::SaveFigures};
constexpr int kButtonHeight = 30;

void setText(HWND control, const std::string& text)
{
    SetWindowTextW(control, win32::wideFromUtf8(text).c_str());
}

// Windows' static control breaks lines at CR LF only.
std::string withWindowsLineBreaks(const std::string& text)
{
    // Turns "a\nb" into "a\r\nb". The input must use bare line feeds, because a CR already there
    // would be doubled.
    std::string converted;
    for (char character : text) {
        if (character == '\n')
            converted += '\r';
        converted += character;
    }
    return converted;
}

// The item has to be inserted before its other cells can be set. Its own text is the label in
// column 0, so cell 0 goes to column 1.
void addFiguresRow(HWND figures, int index, const FiguresRow& row)
{
    std::wstring label = win32::wideFromUtf8(row.label);
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = label.data();
    ListView_InsertItem(figures, &item);
    for (std::size_t column = 0; column < row.cells.size(); ++column) {
        std::wstring cell = win32::wideFromUtf8(row.cells[column]);
        ListView_SetItemText(figures, index, static_cast<int>(column) + 1, cell.data());
    }
}

} // namespace

// The window is destroyed while the members still exist, so messages sent during DestroyWindow
// find the controls, charts and session alive. The checks cover a window that was never made or
// that the user has already closed.
OddsWindow::~OddsWindow()
{
    if (window_ && IsWindow(window_))
        DestroyWindow(window_);
}

bool OddsWindow::create(HINSTANCE instance, int dpi)
{
    // Stored before the window exists, since message handling and layout scale by it.
    dpi_ = dpi;
    win32::registerProgramWindowClass(instance, win32::ownerWindowProcedure<OddsWindow>, kOddsWindowClass);
    const INITCOMMONCONTROLSEX commonControls{
        sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&commonControls);
    // Made before the controls, which borrow it, and kept in a member for as long as they live.
    font_ = win32::GdiObject<HFONT>(win32::createScaledFont(windowFont(kFontPixels), dpi));
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // Never larger than the screen leaves for windows, so no part of it starts out of sight.
    const int width =
        std::min(win32::scaledForDpi(kOuterWidth, dpi), static_cast<int>(work.right - work.left));
    // On a work area of 1920 by 1040 at 96 per inch the window is 1300 by 720, at 310 and 160 from
    // the area's corner. On one 1280 wide the width becomes 1280 and the offset 0.
    const int height =
        std::min(win32::scaledForDpi(kOuterHeight, dpi), static_cast<int>(work.bottom - work.top));
    const int left = work.left + std::max(0, static_cast<int>(work.right - work.left - width) / 2);
    const int top = work.top + std::max(0, static_cast<int>(work.bottom - work.top - height) / 2);
    // The returned handle is only tested: `this` goes along as the creation parameter, and window_
    // has to be set by the window procedure before the next statement uses it.
    if (!CreateWindowExW(0, kOddsWindowClass, win32::wideFromUtf8(kOddsWindowTitle).c_str(),
                         WS_OVERLAPPEDWINDOW, left, top, width, height, nullptr, nullptr, instance, this))
        return false;
    if (!buildOddsControls(window_, instance, font_, dpi, controls_)
        || !charts_.create(window_, instance, font_, dpi))
        return false;
    // The session works through the overrides below, which need the handles, so it opens after all
    // controls and charts exist. The layout follows because the controls were made with no size.
    session_.open();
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
        if (wParam == kProgressTimer)
            session_.followProgress();
        return 0;
    case WM_SIZE: layout(); return 0;
    // The limits are for the outer size, frame included, so the client area can be smaller than
    // 1000 by 600 scaled pixels.
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {win32::scaledForDpi(1000, dpi_), win32::scaledForDpi(600, dpi_)};
        return 0;
    }
    // Read-only edits send this message too, so the verdict gets the same face. The brush belongs
    // to the system and must not be deleted.
    case WM_CTLCOLORSTATIC:
        // The labels and texts sit on the window's face, not on white.
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_CLOSE: DestroyWindow(window_); return 0;
    case WM_DESTROY:
        // Reached from WM_CLOSE as well as from the destructor; posting the quit message ends the
        // thread's message loop.
        KillTimer(window_, kProgressTimer);
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void OddsWindow::handleCommand(int id, int notification)
{
    // Enter in a box presses the default button, 开始.
    if (id == IDOK) {
        session_.startOrStop();
        return;
    }
    // Boxes send other notifications too, such as focus changes, which are dropped here.
    if (boxWithCommandId(id)) {
        if (notification == EN_CHANGE)
            session_.boxEdited();
        return;
    }
    const std::optional<OddsControl> control = controlWithCommandId(id);
    // The verdict is an edit control and sends codes of its own; BN_CLICKED keeps those out.
    if (!control || notification != BN_CLICKED)
        return;
    switch (*control) {
    case OddsControl::StartStop: session_.startOrStop(); break;
    case OddsControl::SaveChart: askAndSave(true); break;
    case OddsControl::SaveFigures: askAndSave(false); break;
    default: break;
    }
}

// Places everything from the current client size, so it can run at any time after the controls
// exist.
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
    // Two boxes a row, in reading order, so the figures below have the height of all their rows.
    const int pairWidth = (columnWidth - px(kMargin)) / kBoxesPerRow;
    for (std::size_t i = 0; i < kOddsFormFields.size(); ++i) {
        const auto place = static_cast<int>(i);
        // At 96 per inch a pair is (640 - 10) / 2 = 315 wide, so the second box column starts at
        // 10 + 325 = 335.
        const int x = left + place % kBoxesPerRow * (pairWidth + px(kMargin));
        const int y = top + place / kBoxesPerRow * (px(kRowHeight) + px(kGap));
        MoveWindow(controls_.labels[i], x, y, px(kLabelWidth), px(kRowHeight), TRUE);
        MoveWindow(controls_.boxes[i], x + px(kLabelWidth), y + (px(kRowHeight) - boxHeight) / 2,
                   pairWidth - px(kLabelWidth), boxHeight, TRUE);
    }
    // Rounds up, so an odd last box gets a row: seven boxes take (7 + 1) / 2 = 4 rows.
    const int boxRows = (static_cast<int>(kOddsFormFields.size()) + kBoxesPerRow - 1) / kBoxesPerRow;
    top += boxRows * (px(kRowHeight) + px(kGap));
    const int buttonsTop = client.bottom - px(kMargin) - px(kButtonHeight);
    int fixed = 0;
    for (const StackedControl& stacked : kLeftColumn)
        fixed += px(stacked.height) + px(kGap);
    // With four box rows and a client height of 680, top is 130 and buttonsTop 640, which leaves
    // 640 - 6 - 130 - 264 = 240. In a low window the floor of one row keeps the height from going
    // negative.
    const int rest = std::max(px(kRowHeight), buttonsTop - px(kGap) - top - fixed);
    for (const StackedControl& stacked : kLeftColumn) {
        const int height = stacked.height ? px(stacked.height) : rest;
        MoveWindow(controls_[stacked.role], left, top, columnWidth, height, TRUE);
        top += height + px(kGap);
    }
    // Takes off a single gap, which fits two buttons: (640 - 6) / 2 = 317 each.
    const int buttonWidth = (columnWidth - px(kGap)) / static_cast<int>(kSaveButtons.size());
    for (std::size_t i = 0; i < kSaveButtons.size(); ++i)
        MoveWindow(controls_[kSaveButtons[i]], left + static_cast<int>(i) * (buttonWidth + px(kGap)),
                   buttonsTop, buttonWidth, px(kButtonHeight), TRUE);
    charts_.place({left + columnWidth + px(kMargin) * 2, px(kMargin), client.right - px(kMargin),
                   client.bottom - px(kMargin)});
}

std::string OddsWindow::boxText(std::size_t field) const
{
    return win32::textOf(controls_.boxes[field]);
}

// Setting the text of a single-line edit also sends EN_CHANGE, so the session's boxEdited runs for
// this as it does for typing.
void OddsWindow::setBoxText(std::size_t field, const std::string& text)
{
    setText(controls_.boxes[field], text);
}

void OddsWindow::showStatus(const std::string& text)
{
    setText(controls_[OddsControl::Status], text);
}

void OddsWindow::showStartStopText(const std::string& text)
{
    setText(controls_[OddsControl::StartStop], text);
}

void OddsWindow::enableSaves(bool enabled)
{
    EnableWindow(controls_[OddsControl::SaveChart], enabled);
    EnableWindow(controls_[OddsControl::SaveFigures], enabled);
}

void OddsWindow::showProgress(std::int64_t finishedRuns, std::int64_t requestedRuns)
{
    // The range goes first, because the bar clamps a position to the range it has at that moment.
    SendMessageW(controls_[OddsControl::Progress], PBM_SETRANGE32, 0, static_cast<LPARAM>(requestedRuns));
    SendMessageW(controls_[OddsControl::Progress], PBM_SETPOS, static_cast<WPARAM>(finishedRuns), 0);
}

void OddsWindow::showFigures(const OddsReport& report, const std::string& verdict)
{
    setText(controls_[OddsControl::Verdict], withWindowsLineBreaks(verdict));
    HWND figures = controls_[OddsControl::Figures];
    // Redrawing is off while the rows are replaced, to avoid flicker. Turning it on again paints
    // nothing by itself, hence the InvalidateRect.
    SendMessageW(figures, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(figures);
    const std::vector<FiguresRow> rows = figuresRows(report);
    for (std::size_t i = 0; i < rows.size(); ++i)
        addFiguresRow(figures, static_cast<int>(i), rows[i]);
    SendMessageW(figures, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(figures, nullptr, TRUE);
    charts_.showReport(report);
}

void OddsWindow::clearFigures()
{
    setText(controls_[OddsControl::Verdict], "");
    ListView_DeleteAllItems(controls_[OddsControl::Figures]);
    charts_.clear();
}

void OddsWindow::showCaption(const std::string& caption)
{
    charts_.setCaption(caption);
}

void OddsWindow::setProgressTimer(bool on)
{
    // Starting it while it runs replaces the timer of that id and adds no second one. With no
    // callback given, the ticks arrive as WM_TIMER.
    if (on)
        SetTimer(window_, kProgressTimer, static_cast<UINT>(kProgressInterval.count()), nullptr);
    else
        KillTimer(window_, kProgressTimer);
}

void OddsWindow::showMessageBox(const std::string& text)
{
    win32::showMessageBox(text, kOddsWindowTitle, MB_OK | MB_ICONWARNING, window_);
}

std::optional<std::string> OddsWindow::saveChart(const std::wstring& path) const
{
    // An empty result means success, so having no report must come back as a reason. The check
    // serves direct callers too, whom the disabled button does not stop.
    if (!report())
        return kNoFiguresYetText;
    return charts_.saveAsPng(path);
}

std::optional<std::string> OddsWindow::saveFigures(const std::wstring& path) const
{
    if (!report())
        return kNoFiguresYetText;
    // The namespace is needed: inside the class the plain name finds this member and hides the
    // free function.
    return win32_odds::saveFigures(*report(), path);
}

void OddsWindow::askAndSave(bool chart)
{
    const std::optional<std::wstring> path = askSavePath(window_, chart ? kChartSave : kFiguresSave);
    if (!path)
        return;
    // A successful save says nothing; a failure goes to the session with the path as UTF-8.
    if (const auto problem = chart ? saveChart(*path) : saveFigures(*path))
        session_.saveFailed(win32::utf8FromWide(*path), *problem);
}

} // namespace zorvane::win32_odds
