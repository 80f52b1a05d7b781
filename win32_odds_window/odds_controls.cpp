/*
 * Makes the child controls of a parent window and translates between them and their WM_COMMAND
 * ids. buildOddsControls makes a label and an edit box per form field, then walks a table of
 * records, and files the handles by field index or by role. Creation order matters because it sets
 * the tab order, and the list view gets its columns last, once its handle is stored. An id is a
 * base plus an index, so the lookups reverse it by subtraction.
 */
#include "win32_odds_window/odds_controls.h"

#include "odds_window_model/figures_rows.h"
#include "odds_window_model/odds_window_texts.h"
#include "win32_common/dpi_scaling.h"
#include "win32_common/wide_text.h"

#include <commctrl.h>

namespace zorvane::win32_odds {
namespace {

// The two id ranges must not meet: the seven controls take 100 to 106, the boxes start at 200.
constexpr int kFirstControlId = 100;
constexpr int kFirstBoxId = 200;

struct ControlRecord {
    // Gives both the command id and the slot in OddsControls::controls, so the records can stand
    // in tab order whatever the order of the enum.
    OddsControl role;
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
    const char* text; // the accessible name of controls that show no text of their own
};

constexpr std::array<ControlRecord, kOddsControlCount> kControlRecords{{
    {OddsControl::StartStop, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, kStartText},
    {OddsControl::Progress, PROGRESS_CLASSW, PBS_SMOOTH, 0, kProgressName},
    {OddsControl::Status, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, ""},
    // A verdict can run longer than its place (the grid's lines), so it scrolls, and it can be
    // copied; read-only, it takes the window's face like the static texts.
    {OddsControl::Verdict, L"EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0, ""},
    {OddsControl::Figures, WC_LISTVIEWW, LVS_REPORT | LVS_NOSORTHEADER | LVS_SINGLESEL | WS_TABSTOP,
     WS_EX_CLIENTEDGE, "中奖后再自动买、第一次自动买与公平抽签"},
    {OddsControl::SaveChart, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 0, kChartSave.button},
    {OddsControl::SaveFigures, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 0, kFiguresSave.button},
}};

// In pixels at 96 per inch: the row labels, then the model's columns by what they hold.
constexpr int kLabelColumnWidth = 154;
constexpr int kIntervalColumnWidth = 98;
constexpr int kFigureColumnWidth = 100;
constexpr int kFairColumnWidth = 66;

// `column` counts the model's columns from 0, without the row labels. The interval test comes
// first, so a last column with an interval still gets 98; with five columns, a plain one at index
// 4 gives 4 + 1 == 5 and the width 66.
int figuresColumnWidth(std::size_t column)
{
    if (kFiguresColumns[column].interval)
        return kIntervalColumnWidth;
    return column + 1 == kFiguresColumns.size() ? kFairColumnWidth : kFigureColumnWidth;
}

// The control starts with no size and stays unseen until the parent's layout moves it. For a child
// window the menu argument carries the id. The control borrows the font, which must outlive it.
HWND makeControl(HWND parent, HINSTANCE instance, HFONT font, const wchar_t* windowClass, DWORD style,
                 DWORD extendedStyle, const std::string& text, int id)
{
    HWND control = CreateWindowExW(extendedStyle, windowClass, win32::wideFromUtf8(text).c_str(),
                                   WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (control)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void addFiguresColumn(HWND figures, int index, const char* heading, int width, int format, int dpi)
{
    // A named string, since pszText wants writable characters; the list view copies them during
    // the insert.
    std::wstring text = win32::wideFromUtf8(heading);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.fmt = format;
    column.cx = win32::scaledForDpi(width, dpi);
    column.pszText = text.data();
    ListView_InsertColumn(figures, index, &column);
}

void addFiguresColumns(HWND figures, int dpi)
{
    ListView_SetExtendedListViewStyle(figures, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    addFiguresColumn(figures, 0, "", kLabelColumnWidth, LVCFMT_LEFT, dpi);
    // List column 0 holds the row labels, so the model's column i becomes list column i + 1.
    for (std::size_t i = 0; i < kFiguresColumns.size(); ++i)
        addFiguresColumn(figures, static_cast<int>(i) + 1, kFiguresColumns[i].heading, figuresColumnWidth(i),
                         LVCFMT_RIGHT, dpi);
}

} // namespace

int commandIdOf(OddsControl control)
{
    return kFirstControlId + static_cast<int>(control);
}

int commandIdOfBox(std::size_t field)
{
    return kFirstBoxId + static_cast<int>(field);
}

std::optional<OddsControl> controlWithCommandId(int id)
{
    // Accepts 100 to 106; 107, a box's 200 or a label's -1 gives nothing.
    if (id < kFirstControlId || id >= kFirstControlId + static_cast<int>(kOddsControlCount))
        return std::nullopt;
    return static_cast<OddsControl>(id - kFirstControlId);
}

std::optional<std::size_t> boxWithCommandId(int id)
{
    if (id < kFirstBoxId || id >= kFirstBoxId + static_cast<int>(kOddsFormFields.size()))
        return std::nullopt;
    return static_cast<std::size_t>(id - kFirstBoxId);
}

// On false the handles made so far stay in `built`; as children they go when the parent is
// destroyed.
bool buildOddsControls(HWND parent, HINSTANCE instance, HFONT font, int dpi, OddsControls& built)
{
    for (std::size_t i = 0; i < kOddsFormFields.size(); ++i) {
        const OddsFormField& field = kOddsFormFields[i];
        built.labels[i] = makeControl(parent, instance, font, L"STATIC",
                                      SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE, 0, field.label, -1);
        built.boxes[i] = makeControl(parent, instance, font, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP,
                                     WS_EX_CLIENTEDGE, "", commandIdOfBox(i));
        if (!built.labels[i] || !built.boxes[i])
            return false;
        // TRUE keeps the hint visible while the empty box has the focus. The converted string
        // lives until SendMessageW has returned.
        if (field.optional)
            SendMessageW(built.boxes[i], EM_SETCUEBANNER, TRUE,
                         reinterpret_cast<LPARAM>(win32::wideFromUtf8(kOptionalFieldHint).c_str()));
    }
    for (const ControlRecord& record : kControlRecords) {
        HWND control = makeControl(parent, instance, font, record.windowClass, record.style,
                                   record.extendedStyle, record.text, commandIdOf(record.role));
        if (!control)
            return false;
        built.controls[static_cast<std::size_t>(record.role)] = control;
    }
    addFiguresColumns(built[OddsControl::Figures], dpi);
    return true;
}

} // namespace zorvane::win32_odds
